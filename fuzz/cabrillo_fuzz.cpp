// Arbitrary bytes as a Cabrillo file: the line splitting, the line tests and
// the reading of the last contact must neither crash, nor fail, nor lose what
// they read.
// Whatever a file gives, saving it and reading it back gives the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "log/cabrillo.h"
#include "log/text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Or(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestavola;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  for (const std::string& line : SplitFileLines(bytes)) {
    Check(line.find_first_of(std::string_view("\r\n\x1A", 3)) == std::string::npos);
    const CabrilloLineReading reading = ReadCabrilloLine(line);
    Check(!(reading.contact && (reading.field || reading.remark)));
    Check(reading.value == Trim(reading.value));
  }

  const LoadedCabrillo log = ReadCabrilloLog(bytes);
  Check(log[HeaderField::Category].has_value() == log.IsLog());
  for (std::string_view contact : log.contacts) {
    Check(IsQsoLine(contact));
    for (bool vhf : {false, true}) {
      const ContactContinuation c = ContinueFrom(std::string(contact), vhf);
      Check(c.bandIndex >= -1 && c.bandIndex <= 1);
      Check(vhf || !c.nextSerial);
      Check(c.time.has_value() == c.minute.has_value());
    }
  }

  CabrilloHeader header;
  for (std::size_t i = 0; i < kHeaderFieldCount; ++i) header.values[i] = Or(log.fields[i]);
  header.remarks = SplitRemarks(JoinRemarks(log.remarks));
  Check(header.remarks == log.remarks);

  const LoadedCabrillo again = ReadCabrilloLog(BuildCabrilloFile(header, log.contacts));
  for (std::size_t i = 0; i < kHeaderFieldCount; ++i) Check(again.fields[i] == header.values[i]);
  Check(again.remarks == log.remarks);
  Check(again.contacts == log.contacts);
  return 0;
}
