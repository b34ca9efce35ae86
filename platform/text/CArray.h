/*
 * Wraps a std::vector behind an int-indexed interface; CStringArray adds adding straight from a C
 * string. Reads and writes through GetAt, ElementAt, operator[] and SetAt go to vector::at, which
 * throws std::out_of_range for an index outside the array. The growing and removing calls clamp
 * their arguments instead of failing.
 */
#pragma once
// Thin array templates with the operations the system code uses.

#include "platform/text/CString.h"

#include <algorithm>
#include <vector>

template <typename T, typename ARG = const T&>
class CArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    // A negative size empties the array; growing fills with default-constructed items.
    void SetSize(int size)
    {
        m_items.resize(size > 0 ? static_cast<size_t>(size) : 0);
    }
    void Reserve(int size) { m_items.reserve(size > 0 ? static_cast<size_t>(size) : 0); }

    int Add(ARG item)
    {
        m_items.push_back(item);
        return GetSize() - 1;
    }
    T& GetAt(int index) { return m_items.at(static_cast<size_t>(index)); }
    const T& GetAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
    T& ElementAt(int index) { return GetAt(index); }
    T& operator[](int index) { return GetAt(index); }
    const T& operator[](int index) const { return GetAt(index); }
    void SetAt(int index, ARG item) { GetAt(index) = item; }
    // Pads with default items up to index, so SetAtGrow(5, x) on a 2-item array leaves items 2 to
    // 4 default and puts x at 5.
    void SetAtGrow(int index, ARG item)
    {
        if (index >= GetSize())
            SetSize(index + 1);
        SetAt(index, item);
    }
    // A negative index inserts at the front, and an index past the end first pads with default
    // items; a count of 0 or less inserts nothing.
    void InsertAt(int index, ARG item, int count = 1)
    {
        if (index < 0)
            index = 0;
        if (index > GetSize())
            SetSize(index);
        m_items.insert(m_items.begin() + index, static_cast<size_t>(std::max(count, 0)), item);
    }
    // count is cut at the end: RemoveAt(3, 10) on 5 items removes items 3 and 4.
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || index >= GetSize() || count <= 0)
            return;
        int last = std::min(GetSize(), index + count);
        m_items.erase(m_items.begin() + index, m_items.begin() + last);
    }
    void RemoveAll() { m_items.clear(); }

    T* GetData() { return m_items.data(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};

class CStringArray : public CArray<CString, const CString&> {
public:
    using CArray::Add;
    int Add(const char* text) { return CArray::Add(CString(text)); }
};
