#pragma once
// Lookups that every keyed element list shares: the first element with a
// key (whole text, case-sensitive) and focus by tab index.

#include "platform/text/CString.h"

#include <type_traits>

template <class List>
auto* FindElementByKey(List& list, const CString& key)
{
    using Element = std::remove_reference_t<decltype(list[0])>;
    for (Element& element : list)
        if (element.m_Key == key)
            return &element;
    return static_cast<Element*>(nullptr);
}

// Every element with that index gets the focus mark; the adders give unique
// indexes, so one element does in practice.
template <class List>
void FocusElementsByTabIndex(List& list, int tabIndex)
{
    for (auto& element : list)
        if (element.m_TabIndex == tabIndex)
            element.m_Focused = true;
}
