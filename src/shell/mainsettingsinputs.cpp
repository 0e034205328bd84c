// The settings commands that ask their value in an input box: the tolerance, and the
// database and the storage engine the table-building commands use.

#include "mainform.h"

#include "dialogs.h"
#include "mainaskinput.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "sql.h"

// A tolerance out of range or not a number is asked again as it was typed.
void TMainform::mnutoleranceClick()
{
    QString text = mv::singletext(initdata->tolerance);
    askuntiltaken(msgtext(78), msgtext(79), text, TReopen::withtyped,
                  [](const QString &typed) -> std::optional<TResumeQuestion> {
                      const std::optional<double> value = mv::parsedecimal(typed);
                      if (!value)
                          return badinput();
                      if (*value < 0 || *value > 10)
                          return TResumeQuestion{msgtext(134), msgtext(133), mv::MessageKind::Warning};
                      initdata->settolerance(float(*value));
                      return std::nullopt;
                  });
}

// The warning about the program's own database changes nothing: the name is taken.
void TMainform::mnuMysqldatabaseClick()
{
    QString name = QStringLiteral("testmirevolantab");
    if (!mv::dialogs().inputquery(msgtext(264), msgtext(265), name, false))
        return;
    if (name.toLower() == QLatin1String("mirevolanta"))
        mv::dialogs().question(msgtext(267), {mv::DialogButton::Yes, mv::DialogButton::No}, QString(),
                               mv::MessageKind::Warning);
    builddatabase = name;
}

// The engine keeps the letter case it was typed in.
void TMainform::mnuMysqlengineClick()
{
    QString text = QStringLiteral("MyIsam");
    askuntiltaken(msgtext(264), msgtext(266), text, TReopen::withfirst,
                  [](const QString &typed) -> std::optional<TResumeQuestion> {
                      const std::optional<TEngineName> engine = TEngineName::fromtext(typed);
                      if (!engine)
                          return badinput();
                      tableengine = *engine;
                      return std::nullopt;
                  });
}
