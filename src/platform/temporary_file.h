#pragma once
// A work file of one run: the name it is owned by, removed when the run is done. The normal
// path calls Remove(), whose failure is the fatal error naming the file; when a fatal error
// unwinds the run instead, the destructor removes the file and, another error being under way,
// says nothing of a failure. A link, a FIFO or a device under the name is not the program's: it
// is never removed.
//
//   TemporaryFile work(pathMadeByMkstemp);
//   TextOutputFile lines = TextOutputFile::Create(work.osPath());
//   ... lines.Close(); ... work.Remove();

#include <string>

namespace treeloom {

class TemporaryFile {
 public:
  // Owns osPath; creates nothing (the file is made by the record or text file opened on it).
  explicit TemporaryFile(std::string osPath);
  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& osPath() const { return osPath_; }
  // Removes the file now; a file that is not there is already removed, and a link, a FIFO or a
  // device is left where it is. Any other failure is the fatal error "removing" the file.
  // Once removed, the destructor does nothing.
  void Remove();

 private:
  std::string osPath_;
  bool owned_ = true;
};

}  // namespace treeloom
