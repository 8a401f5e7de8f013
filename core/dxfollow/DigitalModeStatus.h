#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Expected.h"

namespace velnori {

// The UDP messages a digital-mode program (WSJT-X and the programs that share its
// protocol) sends to a server, as its documentation (Network/NetworkMessage.hpp) gives
// them: QDataStream's big-endian encoding, each message opening with the magic number
// 0xadbccbda and the schema number (1 to 3: the encodings of the types read here are the
// same in each), then the message type. Type 1, Status, is sent at start-up and whenever
// its state changes, the DX call and DX grid among it.
inline constexpr std::uint32_t DigitalModeMagic = 0xadbccbdaU;
inline constexpr std::uint32_t StatusMessageType = 1;

// A datagram longer than this is no message of the protocol worth reading (a Status takes
// a few hundred bytes): it is refused unread.
inline constexpr std::size_t MostDatagramBytes = 8192;

// What a Status says, as far as the program reads it.
struct DigitalModeStatus {
    std::uint32_t schema = 0;
    std::string id;  // the sending program's key ("WSJT-X", "WSJT-X - rig 2")
    std::uint64_t dialFrequencyHz = 0;
    std::string mode;    // "JT65", "Q65", ...
    std::string dxCall;  // the DX call box, as typed there; empty for none
    bool transmitting = false;
    std::string deCall;  // the operator's own call and grid
    std::string deGrid;
    std::string dxGrid;  // the DX grid box; empty for none
};

// Why a datagram was refused, as a sentence.
struct DatagramRefusal {
    std::string reason;
};

// Reads one datagram, which may be anything anyone sent: never more than its bytes, every
// length checked against what is left and against what the field can hold (an id of 256
// bytes, a call, mode or report of 32, a grid of 16), every text valid UTF-8, a bool 0 or
// 1. A Status is read through its DX grid; the fields after it, which later versions add,
// are not read. Gives the status; nothing for a well-formed message of another type (a
// heartbeat, a decode: not of interest here); a refusal for anything else: a datagram
// empty or longer than MostDatagramBytes, another magic number or schema, a Status that
// ends inside its fields or whose texts break those bounds.
Expected<std::optional<DigitalModeStatus>, DatagramRefusal> ReadDigitalModeDatagram(std::string_view bytes);

}  // namespace velnori
