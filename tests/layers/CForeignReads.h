#pragma once
// Finds the read statements of a subsystem folder that name another
// subsystem's tables. The owner of each table of the plan is the plan
// model's folder that writes it (tables of the data layer, such as
// Settings and Help, belong to no subsystem: a subsystem reads them through
// the data layer's routines). A statement is the text of the string
// literals from one that begins with SELECT to the end of its C++ statement,
// so a statement split over several literals is read whole; the tables are
// the names after its FROM and JOIN words.

#include <map>
#include <set>
#include <string>
#include <vector>

class CForeignReads {
public:
    // Table -> the plan folder that owns it ("" for the data layer's).
    static const std::map<std::string, std::string>& PlanFolderOfTable();
    // plan/<folder> -> the subsystem folder whose screens it serves.
    static std::string SubsystemOfPlanFolder(const std::string& planFolder);
    // The tables a table-definition file defines, in its order.
    static std::vector<std::string> TablesDefinedIn(const std::string& definitions);

    // "line: reads Table (owner)" for each read of another's table in the
    // source text of a file of the subsystem folder.
    static std::vector<std::string> InSource(const std::string& subsystem, const std::string& source);
    // The tables the source's statements write (INSERT INTO, UPDATE, DELETE
    // FROM) or name as a whole literal (a table chosen by a helper).
    static std::set<std::string> TablesWrittenIn(const std::string& source);
};
