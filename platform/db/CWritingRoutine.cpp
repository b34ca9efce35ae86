/*
 * Keeps a stack of entries for each thread, pushed and popped by scoped objects: routines, test
 * fixtures and barriers for code under test. Current reads that stack to name who is writing, and
 * Tell hands that and the statement to the single process-wide watch. Entries come off the top, so
 * the objects must end in the reverse order they began.
 */
#include "platform/db/CWritingRoutine.h"

#include <atomic>

namespace {

// Atomic, so a watch set on one thread is read whole by Tell on another.
std::atomic<CWritingRoutine::CWatch> g_watch{nullptr};

} // namespace

std::vector<CWritingRoutine::CEntry>& CWritingRoutine::Stack()
{
    thread_local std::vector<CEntry> stack;
    return stack;
}

void CWritingRoutine::Push(CEntry::Kind kind, std::string name)
{
    Stack().push_back({kind, std::move(name)});
}

void CWritingRoutine::Pop()
{
    if (!Stack().empty())
        Stack().pop_back();
}

CWritingRoutine::CWritingRoutine(std::source_location where)
{
    Push(CEntry::Kind::Routine, NameOf(where.function_name()));
}

CWritingRoutine::~CWritingRoutine()
{
    Pop();
}

std::string CWritingRoutine::NameOf(const char* functionName)
{
    const std::string signature(functionName);
    // The name ends where the parameters begin: the first "(" outside any
    // template's angle brackets.
    int angles = 0;
    size_t end = signature.size();
    for (size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<')
            ++angles;
        else if (c == '>')
            --angles;
        else if (c == '(' && angles == 0) {
            end = i;
            break;
        }
    }
    // and begins after the return type (and "static", "virtual"): after the
    // last space outside angle brackets.
    size_t begin = 0;
    // Reset so the second pass counts brackets from the start again. In "std::map<int, int>
    // Load()" the space after the comma is passed over, and the name is "Load".
    angles = 0;
    for (size_t i = 0; i < end; ++i) {
        const char c = signature[i];
        if (c == '<')
            ++angles;
        else if (c == '>')
            --angles;
        else if (c == ' ' && angles == 0)
            begin = i + 1;
    }
    return signature.substr(begin, end - begin);
}

CWritingRoutine::CWriter CWritingRoutine::Current()
{
    const std::vector<CEntry>& stack = Stack();
    size_t from = 0;
    // Only entries above the latest barrier count, and the first Routine among them is the
    // outermost. With Fixture, Barrier, Routine A, Routine B on the stack the writer is A. With
    // Fixture, Barrier alone it is unknown.
    for (size_t i = stack.size(); i-- > 0;)
        if (stack[i].m_Kind == CEntry::Kind::Barrier) {
            from = i + 1;
            break;
        }
    CWriter writer;
    for (size_t i = from; i < stack.size(); ++i) {
        if (stack[i].m_Kind == CEntry::Kind::Routine) {
            writer.m_Routine = stack[i].m_Name;
            return writer;
        }
    }
    // A fixture around a routine under test is not the routine's.
    for (size_t i = from; i < stack.size(); ++i)
        writer.m_Fixture = writer.m_Fixture || stack[i].m_Kind == CEntry::Kind::Fixture;
    return writer;
}

CWritingRoutine::Carried::Carried() : m_Name(Current().m_Routine)
{
}

CWritingRoutine::Carried::Open::Open(const Carried& carried) : m_Opened(!carried.Name().empty())
{
    if (m_Opened)
        Push(CEntry::Kind::Routine, carried.Name());
}

CWritingRoutine::Carried::Open::~Open()
{
    if (m_Opened)
        Pop();
}

CWritingRoutine::Fixture::Fixture()
{
    Push(CEntry::Kind::Fixture, "");
}

CWritingRoutine::Fixture::~Fixture()
{
    Pop();
}

CWritingRoutine::UnderTest::UnderTest()
{
    Push(CEntry::Kind::Barrier, "");
}

CWritingRoutine::UnderTest::~UnderTest()
{
    Pop();
}

void CWritingRoutine::SetWatch(CWatch watch)
{
    g_watch = watch;
}

void CWritingRoutine::Tell(const std::string& what)
{
    // The watch is loaded once, so the test and the call use the same pointer.
    if (const CWatch watch = g_watch.load())
        watch(Current(), what);
}
