#include "progress_messages.h"

#include "progress_record.h"

#include <QDir>

namespace {

QString What(RecordFault fault) {
    switch (fault) {
    case RecordFault::NotADatabase:
        return QStringLiteral("is not a database");
    case RecordFault::ForeignRecord:
        return QStringLiteral("is another program's database");
    case RecordFault::NewerRecord:
        return QStringLiteral("was written by a newer version of Mythora");
    case RecordFault::Damaged:
        return QStringLiteral("is damaged or cut short");
    case RecordFault::Unreadable:
        return QStringLiteral("cannot be read");
    case RecordFault::Folder:
        return QStringLiteral("is a folder, not a file");
    }
    return QString();
}

} // namespace

QString SetAsideText(const SetAside& aside) {
    QString text = QStringLiteral("Your progress could not be read: %1 %2")
                       .arg(QDir::toNativeSeparators(aside.path), What(aside.fault));
    if (!aside.reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(aside.reason);
    text += QStringLiteral(".\n\n");
    const QString keptAs = QDir::toNativeSeparators(aside.keptAs);
    if (aside.keptAs.isEmpty())
        text += QStringLiteral("It could not be moved aside (%1), so it has been left as it is, "
                               "and nothing will be recorded until it is moved or removed.")
                    .arg(aside.moveError);
    else if (!aside.moveError.isEmpty())
        text += QStringLiteral("It has been kept, unchanged, as %1, but %2, so nothing will be "
                               "recorded until Mythora is started again.")
                    .arg(keptAs, aside.moveError);
    else
        text += QStringLiteral("It has been kept, unchanged, as %1, and a new record has been "
                               "started.")
                    .arg(keptAs);
    return text;
}

QString NotRecordedText(const QString& path, const QString& reason) {
    return QStringLiteral("Your answers cannot be recorded in %1 (%2).\n\nThe quiz goes on "
                          "without recording them.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString ReadOnlyText(const QString& path, const QString& reason) {
    return QStringLiteral("Your answers cannot be recorded: %1 can be read, but %2.\n\nYour "
                          "progress and Weakest gods first use what is recorded there, and "
                          "nothing in it is changed or lost. The answers of this run are not "
                          "recorded.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString UnreadableText(const QString& reason, bool busy) {
    const QString why =
        busy ? QStringLiteral("another program is using the record (%1)").arg(reason) : reason;
    return QStringLiteral("Your progress cannot be read just now: %1.\n\nNothing recorded is "
                          "lost. Until it can be read, Weakest gods first draws as if nothing "
                          "were recorded, and Practise waits.")
        .arg(why);
}
