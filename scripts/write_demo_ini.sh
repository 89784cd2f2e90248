#!/usr/bin/env bash
# write_demo_ini.sh INI-FILE DATA-DIR OUTPUT-FILE: writes the 42 lines of TREELOOM.INI in CR LF
# exactly as the program writes them with its default settings, except DataFileLocation and
# OutputFileLocation, which are set to the given paths.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: write_demo_ini.sh INI-FILE DATA-DIR OUTPUT-FILE" >&2
  exit 2
fi
data_dir=$2
output_file=$3

sed 's/$/\r/' >"$1" <<INI
[Configuration Paramaters]

[SET PATHS]
DataFileLocation=$data_dir
OutputFileLocation=$output_file

[SCREEN CONFIGURATION]
ScreenCharacterColor=0
BackGroundColor=11

[PRINTING CONFIGURATION]
Printing Option=S
TypeOfPrinter=
Print Size=E

[PAGE FORMAT]
Print Title=N
Title_Name=Type your own TITLE here
Print Footnote1=Y
Footnote1=MyName, Anywhere USA 99001
LeftMargin=
RightMargin=
TopMargin=
BottomMargin=

[GENERAL Configuration]
Print County=C
Print Notes=Y
Include RIN=N
Abbreviate Event=N
Preposition Before Places=I
Capatilize Surname=Y
Surname First=N
Index=
Include Notes=
BlankLineBetweeNotes=

[FAMILY GROUP SHEET (STANDARD]
OmitBlankDate/PlaceLines=

[DESCENDANCY CHART]
Print Index=Y
INI
