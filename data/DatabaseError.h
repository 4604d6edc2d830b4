#pragma once
// A failed database call: the engine's result code as the error number and its message as the
// description, which is how the program reports database trouble to the user.

#include <stdexcept>
#include <string>

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int number, const std::string& description)
        : std::runtime_error(description), mNumber(number) {}

    int number() const noexcept { return mNumber; }
    std::string description() const { return what(); }

private:
    int mNumber;
};
