// The element-type-free work behind the array helpers of MavUtils: reversing, emptying,
// sorting, searching and thinning the host's arrays. Not exported.
#pragma once

#include "AcArray.h"

#include <utility>

namespace mav_arrays {

// The list is copied, emptied and refilled from the copy's last element to its first.
template <class T>
void reverseAll(AcArray<T>& values)
{
    const AcArray<T> copy = values;
    values.removeAll();
    for (int i = copy.length() - 1; i >= 0; --i)
        values.append(copy[i]);
}

template <class T>
void clearAll(AcArray<T>& values)
{
    if (!values.isEmpty())
        values.removeSubArray(0, values.length() - 1);
}

// An exchange sort on a key: equal keys are never exchanged.
template <class T, class Less>
int exchangeSort(AcArray<T>& values, int ascending, Less less)
{
    for (int i = 0; i < values.length(); ++i) {
        for (int j = i; j < values.length(); ++j) {
            const bool exchange = ascending != 0 ? less(values[j], values[i]) : less(values[i], values[j]);
            if (exchange)
                std::swap(values[i], values[j]);
        }
    }
    return 1;
}

template <class T>
int exchangeSort(AcArray<T>& values, int ascending)
{
    return exchangeSort(values, ascending, [](const T& a, const T& b) { return a < b; });
}

// The out index ends at the last match.
template <class T, class Equal>
int lastMatch(const T& value, const AcArray<T>& values, int& index, Equal equal)
{
    index = -1;
    for (int i = 0; i < values.length(); ++i) {
        if (equal(values[i], value))
            index = i;
    }
    return index >= 0 ? 1 : 0;
}

template <class T>
int lastMatch(const T& value, const AcArray<T>& values, int& index)
{
    return lastMatch(value, values, index, [](const T& a, const T& b) { return a == b; });
}

// Every later element equal to an earlier one goes; the first of each stays and the rest keep
// their order. After a removal the element that slid into the freed place is compared too,
// so that a value given three times is left once.
template <class T, class Equal>
void removeLaterDuplicates(AcArray<T>& values, Equal equal)
{
    for (int i = 0; i < values.length(); ++i) {
        for (int j = i + 1; j < values.length();) {
            if (equal(values[j], values[i]))
                values.removeAt(j);
            else
                ++j;
        }
    }
}

template <class T>
void removeLaterDuplicates(AcArray<T>& values)
{
    removeLaterDuplicates(values, [](const T& a, const T& b) { return a == b; });
}

} // namespace mav_arrays
