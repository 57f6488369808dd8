#pragma once

// Runs the real main and help windows on a catalogue written into a temporary working
// directory, with every message box recorded instead of shown. The main window is opened as the
// program opens it, so it is null when the catalogue could not be used.

#include "open_main_window.h"
#include "record_keeper.h"
#include "window_controls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The boxes that end a quiz, as the player reads them.
const QString kOver =
    QStringLiteral("This quiz is over. You may use the \"Quiz\" menu items to try another one.");
const QString kCancelled = QStringLiteral("The quiz has been terminated by the user. You may use "
                                          "the \"Quiz\" menu items to try another one.");

using MessageBoxSeen = TfMythora::Message;

class WindowFixture {
  public:
    // catalogue: the bytes of gods.txt, or nullptr for no file at all; shared: those of its
    // companion file of shared truths, gods.shared.tsv, or nullptr for none.
    explicit WindowFixture(const std::string* catalogue, const std::string* shared = nullptr) {
        QVERIFY(dir_.isValid());
        const auto write = [this](const char* name, const std::string& bytes) {
            QFile file(dir_.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        };
        if (catalogue)
            write("gods.txt", *catalogue);
        if (shared)
            write("gods.shared.tsv", *shared);
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        // The player's record and the remembered options, in this test's folder.
        TfMythora::SetStoragePaths(RecordPath(),
                                   dir_.filePath(QStringLiteral("config/Mythora.conf")));
        TfMythora::SetMessageHook([this](const MessageBoxSeen& box) {
            boxes.push_back(box);
            if (!replies.empty()) {
                const QMessageBox::StandardButton reply = replies.front();
                replies.pop_front();
                return reply;
            }
            return box.defaultButton != QMessageBox::NoButton ? box.defaultButton : QMessageBox::Ok;
        });
        window = OpenMainWindow();
        if (window)
            controls_.emplace(*window);
    }

    ~WindowFixture() {
        controls_.reset();
        window.reset();
        TfMythora::SetMessageHook({});
        TfMythora::SetStoragePaths(QString(), QString());
        TRecordKeeper::SetClock({});
        QDir::setCurrent(previous_);
    }

    static std::string ShippedCatalogue() {
        QFile file(QStringLiteral(MYTHORA_DATA_DIR "/gods.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }

    QString DirPath() const { return dir_.path(); }
    QString RecordPath() const {
        return dir_.filePath(QStringLiteral("data/Mythora/progress.sqlite"));
    }
    const MainControls& ui() const { return *controls_; }
    QAction* MenuItem(std::string_view item) const { return ::MenuItem(*window, item); }
    void Trigger(std::string_view item) { MenuItem(item)->trigger(); }
    bool OptionsEnabled() const { return ui().mOptions->menuAction()->isEnabled(); }
    void Press() { QTest::mouseClick(ui().btAction, Qt::LeftButton); }
    void Cancel() { QTest::mouseClick(ui().btCancel, Qt::LeftButton); }
    QString Cell(int row) const { return ui().sgEval->text(row, 1); }
    TfHelp* Help() const { return &HelpWindow(); }
    TfGlance* Glance() const { return GlanceWindow(); }
    bool GlanceShown() const { return Glance() && Glance()->isVisible(); }
    // The Quiz menu item of the type the run has.
    QString QuizItem() const {
        const std::string_view item = window->Run().Row().menuItem;
        return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    }

    // Put the expected answer, a wrong one or the given one into the controls of the running quiz.
    void AnswerRight() { Answer(window->Run().Answer()); }
    void AnswerWrong() { Answer(WrongAnswer(window->Run())); }
    void Answer(const std::string& answer) { PutAnswer(*window, answer); }

    std::unique_ptr<TfMythora> window;
    std::vector<MessageBoxSeen> boxes;
    // What the boxes that ask are answered, in turn; then each box's default button.
    std::deque<QMessageBox::StandardButton> replies;

  private:
    std::optional<MainControls> controls_;
    QTemporaryDir dir_;
    QString previous_;
};
