#pragma once

// What the player is told, in one box each, when the record cannot be used as it is.

#include <QString>

struct SetAside;

inline constexpr char kProgressTitle[] = "Your progress";

// What was found at the record's place, where, and where it is now (or that it stayed).
QString SetAsideText(const SetAside& aside);
// That answers are not being recorded, and that the quiz goes on.
QString NotRecordedText(const QString& path, const QString& reason);
// That the record can be read but not written, and what that means for the run.
QString ReadOnlyText(const QString& path, const QString& reason);
// That the record cannot be read now (busy: another program holds it), and that nothing is
// lost.
QString UnreadableText(const QString& reason, bool busy);
