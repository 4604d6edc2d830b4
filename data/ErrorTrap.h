#pragma once
// The data routines' way with errors: each step runs on its own; a failing step records its
// error number and description and the routine carries on with the next step.

#include "data/DatabaseError.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <utility>

class Messenger;

class ErrorTrap {
public:
    // Runs one step; false (and the error recorded) when it failed.
    template <class Step>
    bool run(Step&& step)
    {
        try {
            step();
            return true;
        } catch (const DatabaseError& e) {
            record(e.number(), e.description());
        } catch (const std::exception& e) {
            record(1, e.what());
        }
        return false;
    }

    bool failed() const { return mNumber != 0; }
    int number() const { return mNumber; }
    const std::string& description() const { return mDescription; }

    // The record-set check of every routine: when a step up to the opening of its record set
    // failed, shows the last error's description under the routine's name.
    bool reportIfFailed(const std::string& sProcName, Messenger& messenger) const;

private:
    void record(int number, std::string description)
    {
        mNumber = number == 0 ? 1 : number;
        mDescription = std::move(description);
    }

    int mNumber = 0;
    std::string mDescription;
};

// Whole numbers read from the database into the program's 16- and 32-bit fields; a value that
// does not fit is an overflow, as in the desktop engine.
template <class Int>
Int NarrowField(std::int64_t value)
{
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw DatabaseError(6, "Overflow");
    return static_cast<Int>(value);
}
