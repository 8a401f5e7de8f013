#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velnori {

// Faults of one kind named one by one up to a limit and counted past it, so that a list of
// 2000 bad records makes a message of a dozen lines rather than 2000.
class ProblemList {
public:
    explicit ProblemList(std::vector<std::string>& out, std::size_t named = 10) : out_(out), named_(named) {}

    void Add(std::string what) {
        if (count_++ < named_) out_.push_back(std::move(what));
    }

    // The count of the faults past the limit, as "<count> more <kind> are not named here."
    // (kind in the plural: "empty lines").
    void Close(std::string_view kind) {
        if (count_ > named_) {
            out_.push_back(std::to_string(count_ - named_) + " more " + std::string(kind) + " are not named here.");
        }
        count_ = 0;
    }

private:
    std::vector<std::string>& out_;
    std::size_t named_;
    std::size_t count_ = 0;
};

}  // namespace velnori
