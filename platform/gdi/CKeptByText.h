#pragma once
// What a font keeps of the texts it has measured or laid out (platform/gdi
// internal).

#include <QHash>
#include <QString>

#include <atomic>
#include <list>
#include <mutex>

// Window paints are counted: a store lets go of nothing that the paint
// under way has used, so a paint of more texts than the store's room finds
// them all again on the next paint instead of shaping each one anew. Texts
// measured outside a paint have no such hold.
class CPaintRounds {
public:
    // A window begins and ends its paint (its CPaintDC).
    static void Begin()
    {
        Counter().fetch_add(1, std::memory_order_relaxed);
        Painting().fetch_add(1, std::memory_order_relaxed);
    }
    static void End() { Painting().fetch_sub(1, std::memory_order_relaxed); }
    // The paint under way; NONE outside a paint.
    static unsigned Current()
    {
        return Painting().load(std::memory_order_relaxed) > 0 ? Counter().load(std::memory_order_relaxed) : NONE;
    }

    static constexpr unsigned NONE = 0;

private:
    static std::atomic<unsigned>& Counter()
    {
        static std::atomic<unsigned> counter{NONE};
        return counter;
    }
    static std::atomic<int>& Painting()
    {
        static std::atomic<int> painting{0};
        return painting;
    }
};

// Room for `most` values, the least recently used going first when it is
// full; what the current paint has used stays, the store growing for it up
// to GROWTH times its room. Safe from any thread.
template <typename Value>
class CKeptByText {
public:
    static constexpr qsizetype GROWTH = 8;

    explicit CKeptByText(qsizetype most) : m_Most(most) {}

    // The value kept for the text, made by `make` when there is none.
    template <typename Make>
    Value Find(const QString& text, Make make)
    {
        const unsigned round = CPaintRounds::Current();
        std::lock_guard<std::mutex> lock(m_Lock);
        auto kept = m_Index.constFind(text);
        if (kept != m_Index.constEnd()) {
            const auto entry = *kept;
            entry->m_Round = round;
            m_Order.splice(m_Order.begin(), m_Order, entry);
            return entry->m_Value;
        }
        Value value = make();
        m_Order.push_front(Entry{text, value, round});
        m_Index.insert(text, m_Order.begin());
        LetGoOfTheOldest(round);
        return value;
    }

    qsizetype Size() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Index.size();
    }

private:
    struct Entry {
        QString m_Text;
        Value m_Value;
        unsigned m_Round;
    };

    void LetGoOfTheOldest(unsigned round)
    {
        while (m_Index.size() > m_Most) {
            const Entry& oldest = m_Order.back();
            if (round != CPaintRounds::NONE && oldest.m_Round == round && m_Index.size() <= m_Most * GROWTH)
                return; // the paint under way still uses it
            m_Index.remove(oldest.m_Text);
            m_Order.pop_back();
        }
    }

    const qsizetype m_Most;
    mutable std::mutex m_Lock;
    std::list<Entry> m_Order; // most recently used first
    QHash<QString, typename std::list<Entry>::iterator> m_Index;
};
