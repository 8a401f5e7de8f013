/*
 * Turns the bytes of one UDP datagram into a DigitalModeStatus, or into a sentence saying why it
 * was refused. A Reader walks the bytes once from front to back and remembers its first failure,
 * after which its reads give zero, false or empty text. This lets the fields be read one after
 * another without a check between them, as long as Failed is asked before the values are used. The
 * order of the calls is the layout of the message, so it cannot be changed freely.
 */
#include "DigitalModeStatus.h"

#include <algorithm>

#include "TextDecoding.h"

namespace velnori {
namespace {

// The bytes of a datagram, read front to back; a read past the end fails and leaves the
// reader failed.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }

    // Reads a big-endian number of at most 8 bytes: 00 00 01 2C gives 300. A failed read returns 0
    // and does not advance; what names the field in the failure text.
    std::uint64_t Unsigned(std::size_t size, const char* what) {
        if (Failed()) return 0;
        // at_ never passes the end, so the subtraction cannot wrap, whereas adding size to at_
        // might.
        if (bytes_.size() - at_ < size) {
            failure_ = std::string("it ends inside ") + what;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
        at_ += size;
        return value;
    }

    // The check for an earlier failure keeps the first message from being replaced.
    bool Bool(const char* what) {
        const std::uint64_t value = Unsigned(1, what);
        if (!Failed() && value > 1) failure_ = std::string(what) + " is neither true nor false";
        return value == 1;
    }

    // A text as the protocol writes one (a QByteArray: a 32-bit length, 0xffffffff for a
    // null text, then that many bytes), of at most `most` bytes of UTF-8.
    std::string Text(std::size_t most, const char* what) {
        const std::uint64_t size = Unsigned(4, what);
        // A null text comes back empty and is no failure, so callers cannot tell it from a text of
        // length zero.
        if (Failed() || size == 0xffffffffU) return {};
        // The field's own limit is tested before the bytes left, and both before anything is
        // copied, so a false length cannot cause a large allocation.
        if (size > most) {
            failure_ = std::string(what) + " is " + std::to_string(size) + " bytes long, more than its " +
                       std::to_string(most);
            return {};
        }
        if (bytes_.size() - at_ < size) {
            failure_ = std::string("it ends inside ") + what;
            return {};
        }
        std::string text(bytes_.substr(at_, static_cast<std::size_t>(size)));
        at_ += static_cast<std::size_t>(size);
        // The text is returned even when it is not valid; the caller learns of it through Failed.
        if (!ValidUtf8(text)) failure_ = std::string(what) + " is not UTF-8 text";
        return text;
    }

private:
    // Well-formed UTF-8 (IsValidUtf8) with no control character but tab.
    static bool ValidUtf8(std::string_view t) {
        const bool control = std::any_of(t.begin(), t.end(), [](char ch) {
            // A plain char may be signed, and the bytes of multi-byte characters would then be
            // negative and count as control characters.
            const auto c = static_cast<unsigned char>(ch);
            return (c < 0x20 && c != '\t') || c == 0x7f;
        });
        return !control && IsValidUtf8(t);
    }

    // A view, not a copy: the datagram must outlive the reader.
    std::string_view bytes_;
    std::size_t at_ = 0;
    // Empty means that nothing has failed, so each failure has to set some text.
    std::string failure_;
};

}  // namespace

Expected<std::optional<DigitalModeStatus>, DatagramRefusal> ReadDigitalModeDatagram(std::string_view bytes) {
    if (bytes.empty()) return DatagramRefusal{"the datagram is empty"};
    if (bytes.size() > MostDatagramBytes) {
        return DatagramRefusal{"the datagram of " + std::to_string(bytes.size()) + " bytes is longer than the " +
                               std::to_string(MostDatagramBytes) + " a message of the protocol takes"};
    }
    Reader read(bytes);
    const std::uint64_t magic = read.Unsigned(4, "the magic number");
    // A datagram shorter than four bytes gets the same refusal as one with another number.
    if (read.Failed() || magic != DigitalModeMagic) {
        return DatagramRefusal{"the datagram does not open with the protocol's magic number 0xadbccbda"};
    }
    DigitalModeStatus status;
    status.schema = static_cast<std::uint32_t>(read.Unsigned(4, "the schema number"));
    if (read.Failed()) return DatagramRefusal{"the datagram " + read.Failure()};
    if (status.schema < 1 || status.schema > 3) {
        return DatagramRefusal{"the datagram's schema " + std::to_string(status.schema) +
                               " is not one of the protocol's 1 to 3"};
    }
    const std::uint64_t type = read.Unsigned(4, "the message type");
    if (read.Failed()) return DatagramRefusal{"the datagram " + read.Failure()};
    // The body of another message type is left unread, so a fault in it is not reported.
    if (type != StatusMessageType) return std::optional<DigitalModeStatus>();

    status.id = read.Text(256, "the id");
    status.dialFrequencyHz = read.Unsigned(8, "the dial frequency");
    status.mode = read.Text(32, "the mode");
    status.dxCall = read.Text(32, "the DX call");
    // Values that are not wanted are still read, because each field begins where the one before it
    // ends.
    read.Text(32, "the report");
    read.Text(32, "the transmit mode");
    read.Bool("the transmit enable");
    status.transmitting = read.Bool("the transmitting flag");
    read.Bool("the decoding flag");
    read.Unsigned(4, "the receive offset");
    read.Unsigned(4, "the transmit offset");
    status.deCall = read.Text(32, "the DE call");
    status.deGrid = read.Text(16, "the DE grid");
    status.dxGrid = read.Text(16, "the DX grid");
    // One check serves all the fields above, and the message names the first that failed.
    if (read.Failed()) return DatagramRefusal{"the Status " + read.Failure()};
    return std::optional<DigitalModeStatus>(std::move(status));
}

}  // namespace velnori
