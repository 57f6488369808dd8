#pragma once

// The player's record (store/) and its window (TfProgress) live in a plugin of their own,
// mythora_record, which the main window loads once it has painted itself. Linked to the program,
// Qt's SQL and chart modules (and OpenGL behind the charts) cost its start-up some 5 million
// instructions before the first paint, about 6 % more.

#include "card_memory.h"
#include "message_box.h"
#include "progress_record.h"

#include <QtPlugin>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

class RecordModule {
  public:
    // How the progress window shows a box: the main window's own way, which tests read.
    using ShowBox =
        std::function<QMessageBox::StandardButton(QWidget* owner, const BoxMessage& message)>;

    virtual ~RecordModule() = default;
    // The record in the file at path; nothing is touched before its Open.
    virtual std::unique_ptr<ProgressRecord> MakeRecord(const QString& path) = 0;
    // "Your progress" over record: a modal window of parent's, deleted when closed. caption
    // names a quiz type as the Quiz menu does; pool gives a quiz type's pool under today's
    // options, its gods' names as the record keeps them (PoolNames, record_memory.h); now is the
    // clock, parameters the memory model fitted to the player's answers (so that the window
    // counts as Practise does); forgotten runs once the record is forgotten.
    virtual QDialog* MakeProgressWindow(ProgressRecord& record,
                                        std::function<QString(int quizType)> caption,
                                        std::function<std::vector<PoolGod>(int quizType)> pool,
                                        std::function<Seconds()> now,
                                        std::function<FsrsParameters()> parameters, ShowBox show,
                                        std::function<void()> forgotten, QWidget* parent) = 0;
};

#define MYTHORA_RECORD_MODULE_IID "io.github.mythora.RecordModule/1.0"
Q_DECLARE_INTERFACE(RecordModule, MYTHORA_RECORD_MODULE_IID)
