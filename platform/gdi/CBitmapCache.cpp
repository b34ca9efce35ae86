/*
 * Keeps one shared future per resource id: the first Load of an id decodes it outside the lock,
 * and every later or concurrent Load of that id waits on the same future. Preload runs Load on
 * std::async threads, and FinishPreloads or the store's destructor waits for them.
 */
#include "platform/gdi/CBitmapCache.h"

#include <QString>

#include <chrono>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace {

QImage Decode(UINT resourceId)
{
    QImage image(QStringLiteral(":/bitmaps/%1.png").arg(resourceId));
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

struct CStore {
    std::mutex lock;
    // Missing ids are remembered too: asking again stays cheap.
    std::unordered_map<UINT, std::shared_future<QImage>> images;
    std::vector<std::future<void>> preloads;

    ~CStore()
    {
        // Waiting here keeps a preload thread from running past the static store's destruction at
        // exit.
        for (std::future<void>& preload : preloads)
            preload.wait();
    }
};

CStore& Store()
{
    static CStore store;
    return store;
}

} // namespace

QImage CBitmapCache::Load(UINT resourceId)
{
    CStore& store = Store();
    std::promise<QImage> decoded;
    std::shared_future<QImage> image;
    bool decodeHere = false;
    {
        const std::lock_guard<std::mutex> guard(store.lock);
        auto it = store.images.find(resourceId);
        // Only the thread that inserts the entry decodes; the others take the future and block in
        // get until it is set.
        decodeHere = it == store.images.end();
        if (decodeHere)
            it = store.images.emplace(resourceId, decoded.get_future().share()).first;
        image = it->second;
    }
    // Decoded outside the lock, so loads of other ids go on meanwhile.
    if (decodeHere) {
        try {
            decoded.set_value(Decode(resourceId));
        } catch (...) {
            // A failed decode is stored in the future, so each waiter on this id rethrows it from
            // get instead of waiting forever; the entry stays, so later loads rethrow too.
            decoded.set_exception(std::current_exception());
        }
    }
    return image.get();
}

void CBitmapCache::Preload(std::vector<UINT> resourceIds)
{
    CStore& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    // Finished preloads are pruned first, so the list holds only threads still running.
    std::erase_if(store.preloads, [](const std::future<void>& preload) {
        return preload.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        // The future is kept, because destroying a std::async future blocks until its thread ends,
        // which would make Preload wait.
        store.preloads.push_back(std::async(std::launch::async, [ids = std::move(resourceIds)] {
            for (UINT id : ids)
                Load(id);
        }));
    } catch (const std::system_error&) {
        // No thread to spare: each bitmap is decoded when it is first drawn.
    }
}

void CBitmapCache::FinishPreloads()
{
    CStore& store = Store();
    std::vector<std::future<void>> preloads;
    {
        const std::lock_guard<std::mutex> guard(store.lock);
        // Swapped out under the lock; preloads started after this are not waited for here.
        preloads.swap(store.preloads);
    }
    // Waited for outside the lock, which their loads take.
    for (std::future<void>& preload : preloads)
        preload.wait();
}
