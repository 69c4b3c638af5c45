#pragma once
// The desktop's way of grouping the thousands of a number, for scores shown to the player.
// The window supplies the locale's separator; tests and tools use a fixed one.

#include <string>

class NumberGrouping {
public:
    virtual ~NumberGrouping() = default;
    // The thousands separator as Windows-1252 bytes ("," for English, "." for German ...).
    virtual std::string GroupSeparator() const = 0;
};

class FixedNumberGrouping : public NumberGrouping {
public:
    explicit FixedNumberGrouping(std::string separator = ",") : separator_(std::move(separator)) {}
    std::string GroupSeparator() const override { return separator_; }

private:
    std::string separator_;
};
