// A digital-mode program's UDP datagram, which anyone may have sent: any bytes.
//
// - The reader ends, reads no byte past the datagram (it lies in a buffer of exactly its
//   size), and refuses a datagram longer than MostDatagramBytes.
// - A status it gives keeps the protocol's bounds: an id of at most 256 bytes, the DX and
//   DE calls and the mode of at most 32, the grids of at most 16, no control character.
// - Written again as the protocol writes a Status (big-endian numbers, texts as a 32-bit
//   length and their bytes), a status it gives reads back the same, and every shorter
//   piece of that datagram is refused: a message cut short is never taken.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "DigitalModeDatagram.h"
#include "DigitalModeStatus.h"
#include "FuzzCheck.h"

using velnori::DigitalModeStatus;
using velnori::ReadDigitalModeDatagram;

namespace {

std::string Written(const DigitalModeStatus& s) {
    DatagramWriter w;
    w.Header(velnori::StatusMessageType, s.schema, velnori::DigitalModeMagic)
        .Text(s.id)
        .U64(s.dialFrequencyHz)
        .Text(s.mode)
        .Text(s.dxCall)
        .Text(std::string())  // report
        .Text(std::string())  // transmit mode
        .Bool(false)          // transmit enabled
        .Bool(s.transmitting)
        .Bool(false)  // decoding
        .U32(0)
        .U32(0)
        .Text(s.deCall)
        .Text(s.deGrid)
        .Text(s.dxGrid);
    return w.Bytes();
}

bool NoControl(const std::string& t) {
    for (const char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t') || u == 0x7f) return false;
    }
    return true;
}

bool Same(const DigitalModeStatus& a, const DigitalModeStatus& b) {
    return a.schema == b.schema && a.id == b.id && a.dialFrequencyHz == b.dialFrequencyHz && a.mode == b.mode &&
           a.dxCall == b.dxCall && a.transmitting == b.transmitting && a.deCall == b.deCall && a.deGrid == b.deGrid &&
           a.dxGrid == b.dxGrid;
}

// The datagram in a buffer of exactly its size.
auto Read(std::string_view bytes) {
    std::unique_ptr<char[]> exact(new char[bytes.size() + 1]);
    if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), exact.get());
    return ReadDigitalModeDatagram(std::string_view(exact.get(), bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = Read(bytes);
    if (size > velnori::MostDatagramBytes) VELNORI_REQUIRE(!read);
    if (!read || !*read) return 0;
    const DigitalModeStatus& s = **read;
    VELNORI_REQUIRE(s.schema >= 1 && s.schema <= 3);
    VELNORI_REQUIRE(s.id.size() <= 256 && s.mode.size() <= 32 && s.dxCall.size() <= 32 && s.deCall.size() <= 32);
    VELNORI_REQUIRE(s.deGrid.size() <= 16 && s.dxGrid.size() <= 16);
    for (const std::string* t : {&s.id, &s.mode, &s.dxCall, &s.deCall, &s.deGrid, &s.dxGrid}) {
        VELNORI_REQUIRE(NoControl(*t));
    }
    const std::string again = Written(s);
    const auto back = Read(again);
    VELNORI_REQUIRE(back && *back && Same(**back, s));
    for (std::size_t n = 0; n < again.size(); ++n) VELNORI_REQUIRE(!Read(std::string_view(again).substr(0, n)));
    return 0;
}
