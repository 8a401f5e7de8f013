#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Writes the datagrams of a digital-mode program's UDP protocol byte by byte, as its
// documentation (WSJT-X's Network/NetworkMessage.hpp) describes them: big-endian numbers,
// a text as a 32-bit length and its bytes (0xffffffff for a null text), a bool as one byte.
class DatagramWriter {
public:
    DatagramWriter& U8(std::uint8_t v) {
        bytes_ += static_cast<char>(v);
        return *this;
    }
    DatagramWriter& U32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes_ += static_cast<char>((v >> shift) & 0xff);
        return *this;
    }
    DatagramWriter& U64(std::uint64_t v) {
        for (int shift = 56; shift >= 0; shift -= 8) bytes_ += static_cast<char>((v >> shift) & 0xff);
        return *this;
    }
    DatagramWriter& Bool(bool v) { return U8(v ? 1 : 0); }
    DatagramWriter& Text(const std::optional<std::string>& text) {
        if (!text) return U32(0xffffffffU);
        U32(static_cast<std::uint32_t>(text->size()));
        bytes_ += *text;
        return *this;
    }
    DatagramWriter& Header(std::uint32_t type, std::uint32_t schema = 3, std::uint32_t magic = 0xadbccbdaU) {
        return U32(magic).U32(schema).U32(type);
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// A whole Status (type 1) of schema 3 with every field the documentation lists.
inline std::string StatusDatagram(const std::string& dxCall, const std::string& dxGrid,
                                  const std::string& id = "WSJT-X", std::uint64_t dialHz = 144120000,
                                  const std::string& mode = "Q65") {
    DatagramWriter w;
    w.Header(1)
        .Text(id)
        .U64(dialHz)
        .Text(mode)
        .Text(dxCall)
        .Text(std::string("-21"))
        .Text(mode)
        .Bool(true)   // Tx enabled
        .Bool(false)  // transmitting
        .Bool(false)  // decoding
        .U32(1500)    // Rx DF
        .U32(1500)    // Tx DF
        .Text(std::string("JA1XYZ"))
        .Text(std::string("PM95"))
        .Text(dxGrid)
        .Bool(false)  // Tx watchdog
        .Text(std::string("A"))
        .Bool(false)       // fast mode
        .U8(0)             // special operation mode
        .U32(0xffffffffU)  // frequency tolerance: not applicable
        .U32(60)           // T/R period
        .Text(std::string("EME"));
    return w.Bytes();
}
