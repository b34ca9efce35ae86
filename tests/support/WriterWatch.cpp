// Linked into every test program (beside AsanDefaults.cpp): each write is
// watched from the first test on; see CWritesSeen.h.

#include "CWritesSeen.h"

#include "platform/db/CWritingRoutine.h"

#include <gtest/gtest.h>

// The sanitizers' stack printer, where the build has them: it shows the
// code that made the write.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace {

void Watch(const CWritingRoutine::CWriter& writer, const std::string& what)
{
    if (!writer.m_Routine.empty())
        writes_seen::NoteRoutine(writer.m_Routine);
    else if (!writer.m_Fixture) {
        ADD_FAILURE() << "a write outside any writing routine, and no fixture of the test: " << what;
        if (__sanitizer_print_stack_trace)
            __sanitizer_print_stack_trace();
    }
}

class CWriterWatch : public ::testing::Environment {
public:
    void SetUp() override { CWritingRoutine::SetWatch(Watch); }
    void TearDown() override { CWritingRoutine::SetWatch(nullptr); }
};

::testing::Environment* const g_watch = ::testing::AddGlobalTestEnvironment(new CWriterWatch);

} // namespace
