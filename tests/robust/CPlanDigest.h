#pragma once
// A fingerprint of all a database holds: its schema and every row of every
// table, one hash per table. Two files with the same digest hold the same
// plan, whatever their pages look like; a crash test compares a crashed
// plan with the plan just before the change and just after it.

#include "platform/db/CDbConnection.h"

#include <cstdint>
#include <map>
#include <string>

class CPlanDigest {
public:
    static CPlanDigest Of(CDbConnection& database);
    // Adds a second database's tables, their names led by prefix.
    void Include(CDbConnection& database, const std::string& prefix);
    // The digest as one line of text and back, to pass it between processes.
    std::string Text() const;
    static CPlanDigest FromText(const std::string& text);

    bool operator==(const CPlanDigest&) const = default;
    // The tables whose content differs from the other's ("" when none).
    std::string TablesDifferingFrom(const CPlanDigest& other) const;

private:
    std::map<std::string, std::uint64_t> m_Tables; // "" holds the schema
};
