#pragma once
// The routines of the sources that write the plan, found by reading them:
// every function definition whose body runs a statement (Execute,
// ExecuteInsert, ExecuteSql, InsertAndGetId), begins a change
// (RunPlanChange, a transaction) or calls another such function. The code
// is read as its layout has it: definitions start at the left margin inside
// namespaces that do not indent.

#include <set>
#include <string>
#include <vector>

struct CWritingRoutine {
    std::string m_Name;   // "CGuestRemoval::RemoveGuest", or "RecordHit"
    std::string m_File;   // relative to the source folder
    bool m_Public = true; // false for a file's own helpers
    // A step of a larger change: it takes the caller's connection and
    // raises, begins no change of its own and catches nothing.
    bool m_Step = false;
};

class CWritingRoutines {
public:
    // Reads the files (paths relative to sourceFolder).
    CWritingRoutines(const std::string& sourceFolder, const std::vector<std::string>& files);
    const std::vector<CWritingRoutine>& Writers() const { return m_Writers; }
    // The public writing routines that make a change of their own.
    std::set<std::string> Changes() const;
    // Every public writing routine, steps included.
    std::set<std::string> AllPublic() const;

    // Whether the text runs a statement or begins a change itself.
    static bool WritesDirectly(const std::string& code);

private:
    std::vector<CWritingRoutine> m_Writers;
};
