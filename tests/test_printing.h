#pragma once

// How QCOMPARE prints the core's standard-library values when they differ.

#include "read_gods.h"

#include <QTest>

#include <string>
#include <vector>

using Strings = std::vector<std::string>;
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Strings)

namespace QTest {
template <> inline char* toString(const std::string& s) {
    return qstrdup(s.c_str());
}
template <> inline char* toString(const Strings& list) {
    std::string text = "[";
    for (const auto& s : list)
        text.append("\"").append(s).append("\" ");
    return qstrdup(text.append("]").c_str());
}
template <> inline char* toString(const std::vector<CatalogueProblem>& list) {
    std::string text;
    for (const auto& p : list)
        text.append("{").append(p.Text()).append("}\n");
    return qstrdup(text.c_str());
}
} // namespace QTest
