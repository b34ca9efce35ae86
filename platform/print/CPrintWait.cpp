/*
 * Runs the work on a detached thread and waits for it until a deadline fixed before the wait
 * starts. On the application's main thread the wait is a local event loop polled every 10 ms, so
 * windows keep repainting. On any other thread it is a plain condition-variable wait.
 */
#include "platform/print/CPrintWait.h"

#include "platform/wait/COutsideWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

struct CWorkState {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
};

bool IsDone(CWorkState& state)
{
    std::lock_guard<std::mutex> hold(state.lock);
    return state.done;
}

} // namespace

bool RunOffWindowThread(std::function<void()> work, std::chrono::milliseconds limit)
{
    // Shared ownership keeps the mutex and flag alive for a worker that ends after a timed-out
    // caller has already returned.
    auto state = std::make_shared<CWorkState>();
    std::thread([state, work = std::move(work)] {
        work();
        std::lock_guard<std::mutex> hold(state->lock);
        state->done = true;
        state->ended.notify_all();
    }).detach();

    const auto end = std::chrono::steady_clock::now() + limit;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        COutsideWait wait;
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (IsDone(*state) || std::chrono::steady_clock::now() >= end)
                loop.quit();
        });
        poll.start();
        // Work that has already ended skips the loop; otherwise exec would run until the first 10
        // ms tick.
        if (!IsDone(*state))
            loop.exec();
        return IsDone(*state);
    }
    std::unique_lock<std::mutex> hold(state->lock);
    return state->ended.wait_until(hold, end, [&] { return state->done; });
}
