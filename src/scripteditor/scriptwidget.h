#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>

class LineNumberColumn;
class QCloseEvent;
class QPushButton;
class QTextEdit;
class ScriptHighlighter;

// One editor window for the script of one object definition. The text it is
// filled with is the stored script, one character per byte with CR LF line
// ends; Apply sends the edited text (line feeds alone) together with the
// byte length and a digest of the script as this window last knew it in the
// scene file, so that a script changed meanwhile can be refused. A window
// can instead hold a notice for a definition that carries no script: it is
// read-only and cannot be applied.
class ScriptWidget : public QWidget
{
    Q_OBJECT

public:
    // `parent` is the workspace: the window takes half its size.
    ScriptWidget(QWidget *parent, const QString &name, const QString &id, const QString &type,
                 const QString &text, Qt::WindowFlags flags = {});
    ~ScriptWidget() override;

    enum class Answer { Save, Discard, Cancel };

    // Asks what is to become of the text that was not applied before the
    // window closes, and changes nothing yet: a command that asks several
    // windows carries out the answers only once none of them was Cancel.
    [[nodiscard]] Answer askAboutUnappliedText();
    // Save applies the text (false when that fails or is refused); Discard
    // puts back the text last filled in or applied.
    [[nodiscard]] bool carryOut(Answer answer);

    // Whether the window may now be refilled with entry `id`. Text typed for
    // the same entry stays; text typed for another entry of the same name is
    // asked about first, Save applying it to the entry it was typed for.
    [[nodiscard]] bool mayRefillWith(const QString &id);

    // Whether the editor's text differs from the text last filled in or
    // applied; the caption then ends with "*".
    [[nodiscard]] bool hasUnappliedText() const { return unapplied; }

    // The size a new window needs for about 40 characters by 10 rows.
    [[nodiscard]] QSize minimumScriptSize() const;

public slots:
    void setInputFields(const QString &name, const QString &id, const QString &type,
                        const QString &text);
    // Fills the window with a notice in place of a script, for a definition
    // whose type carries none.
    void setNotice(const QString &name, const QString &id, const QString &type,
                   const QString &notice);
    // Called by the receiver of saveScript, during the emission, when the
    // script could not be written.
    void refuseSave();

signals:
    // storedDigest: ScriptText::digest of the script this window was last
    // filled with or applied.
    void saveScript(int index, const QString &script, int length,
                    const QByteArray &storedDigest = QByteArray());

protected slots:
    void setLineNumbers(int extra = 0);
    void emitSave();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fill(const QString &name, const QString &id, const QString &type, const QString &text,
              bool script);
    [[nodiscard]] bool apply();
    [[nodiscard]] Answer ask(const QString &question);
    void markUnapplied();
    void setUnapplied(bool changed);

    QString idField;
    QString nameField;
    QString storedScript;
    QString typeField;
    QTextEdit *editor = nullptr;
    std::unique_ptr<ScriptHighlighter> highlighter;
    QPushButton *applyButton = nullptr;
    LineNumberColumn *lineNumbers = nullptr;
    // The editor's text as last filled in or applied, to tell unapplied
    // typing from none.
    QString appliedText;
    bool unapplied = false;
    bool saving = false;
    bool saveRefused = false;
};
