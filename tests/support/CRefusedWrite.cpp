/*
 * Creates the refusing trigger under a name made from statement and table, "RefuseForUPDATEOrders"
 * for UPDATE on Orders, and the destructor drops it by that name.
 */
#include "CRefusedWrite.h"

#include "platform/db/CWritingRoutine.h"

CRefusedWrite::CRefusedWrite(CDbConnection& plan, const std::string& what, const std::string& table,
                             const std::string& when, bool inFile)
    : m_plan(plan), m_name("RefuseFor" + what + table)
{
    const CWritingRoutine::Fixture fixture;
    m_plan.Execute(std::string(inFile ? "CREATE TRIGGER " : "CREATE TEMP TRIGGER ") + m_name + " BEFORE " + what + " ON " + table +
                   (when.empty() ? "" : " WHEN " + when) + " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
}

CRefusedWrite::~CRefusedWrite()
{
    // IF EXISTS and the empty catch keep the destructor from throwing.
    try {
        const CWritingRoutine::Fixture fixture;
        m_plan.Execute("DROP TRIGGER IF EXISTS " + m_name);
    } catch (...) {
    }
}
