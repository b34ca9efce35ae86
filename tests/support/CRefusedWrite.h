#pragma once
// A write the plan refuses, for tests of a failed save: while the object
// lives, a trigger aborts every INSERT, UPDATE or DELETE of one table (as a
// full disk or a lock would fail it), so what the save wrote before that
// statement must be rolled back with it.

#include "platform/db/CDbConnection.h"

#include <string>

class CRefusedWrite {
public:
    // what: "INSERT", "UPDATE" or "DELETE"; table: a name of the test's own;
    // when: an SQL condition on NEW or OLD that narrows the refusal to some
    // rows ("NEW.ID = 7"), empty for every row. The trigger is the
    // connection's own unless inFile, which keeps it in the file while the
    // object lives, so it refuses a write through another connection too
    // (one that attaches the file).
    CRefusedWrite(CDbConnection& plan, const std::string& what, const std::string& table,
                  const std::string& when = "", bool inFile = false);
    ~CRefusedWrite();
    CRefusedWrite(const CRefusedWrite&) = delete;
    CRefusedWrite& operator=(const CRefusedWrite&) = delete;

private:
    CDbConnection& m_plan;
    std::string m_name;
};
