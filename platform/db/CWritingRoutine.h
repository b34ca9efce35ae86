#pragma once
// The routine a write belongs to. Every routine that writes a database
// opens one of these as its first statement, named after itself:
//
//     bool CGuestRemoval::RemoveGuest(int guestId)
//     {
//         const CWritingRoutine routine;
//         ...
//
// A routine called inside another is part of the outer one's change: the
// outermost routine open on the thread is the one a write belongs to. Work
// that moves to another thread takes the name with it (Carried). The
// connection tells a watcher (SetWatch) at each write which routine makes
// it, so that tests can hold every write to a routine the crash tests know.

#include <source_location>
#include <string>
#include <vector>

class CWritingRoutine {
public:
    // Named after the function whose first statement it is.
    explicit CWritingRoutine(std::source_location where = std::source_location::current());
    ~CWritingRoutine();
    CWritingRoutine(const CWritingRoutine&) = delete;
    CWritingRoutine& operator=(const CWritingRoutine&) = delete;

    // "CGuestRemoval::RemoveGuest" of "static bool CGuestRemoval::RemoveGuest(int)".
    static std::string NameOf(const char* functionName);

    // Who makes the writes of this thread at the moment.
    struct CWriter {
        std::string m_Routine; // the outermost routine; empty for none
        bool m_Fixture = false; // a test's own preparation, outside any routine
        bool Known() const { return !m_Routine.empty() || m_Fixture; }
    };
    static CWriter Current();

    // The routine open where work is handed to another thread, opened again
    // there for as long as the object lives.
    class Carried {
    public:
        Carried();
        std::string Name() const { return m_Name; }
        // Opens the carried routine on the calling thread while it lives.
        class Open {
        public:
            explicit Open(const Carried& carried);
            ~Open();
            Open(const Open&) = delete;
            Open& operator=(const Open&) = delete;

        private:
            bool m_Opened;
        };

    private:
        std::string m_Name;
    };

    // For tests: a test's own writes (its fixture), allowed while the object
    // lives; and a routine under test, inside which only its own routines'
    // writes count, not the fixture around it.
    class Fixture {
    public:
        Fixture();
        ~Fixture();
        Fixture(const Fixture&) = delete;
        Fixture& operator=(const Fixture&) = delete;
    };
    class UnderTest {
    public:
        UnderTest();
        ~UnderTest();
        UnderTest(const UnderTest&) = delete;
        UnderTest& operator=(const UnderTest&) = delete;
    };

    // Told at each write a connection makes: by whom, and what (the
    // statement's text, or "restore" for a copy over the database). Null (the
    // default) watches nothing.
    using CWatch = void (*)(const CWriter& writer, const std::string& what);
    static void SetWatch(CWatch watch);
    static void Tell(const std::string& what);

private:
    struct CEntry {
        enum class Kind { Routine, Fixture, Barrier } m_Kind;
        std::string m_Name;
    };
    static std::vector<CEntry>& Stack();
    static void Push(CEntry::Kind kind, std::string name);
    static void Pop();
};
