#pragma once
// How long the real printer ports wait before they report a printer that does not respond.

namespace treeloom {

struct PrinterTiming {
  // The first write of a job is the printer test: a printer that takes nothing this long is off.
  int firstWriteMilliseconds = 1000;
  // Later writes may wait for a busy printer, but not for ever.
  int stallMilliseconds = 30000;
  // A printer command that ends this soon after its first bytes has refused the job.
  int startGraceMilliseconds = 500;
  // At the end of a job, how long to wait for the printer command to finish.
  int endWaitMilliseconds = 10000;
};

}  // namespace treeloom
