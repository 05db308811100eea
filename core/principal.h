#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

struct Instalacao;

// What the main window shows and decides without a window of its own: the
// clock, the start hints, the files it opens beside the program.
namespace Principal {

// The clock of the status bar: date " - " weekday " - " time.
QString TextoRelogio(const QDateTime &agora, const QString &idioma);
// Now, as the clock reads it; tests set their own time.
QDateTime Agora();
void DefineRelogio(std::function<QDateTime()> relogio);

// The user login starts at this start: the start counter is above "5" and
// ESCONDESENHA is not set.
bool LoginDevido(const QString &reserva, bool escondeSenha);
// The start hints are shown at this start.
bool DicasDevidas(const QString &reserva, bool escondeSenha);

// The four start hints for the start counter n (the starts so far, 1 on a
// new database). The password line shows the initial password only while
// it still opens the administrator's account.
struct Dicas
{
    QString linha1, linha2, linha3, linha4;
};
Dicas TextosDicas(const QString &idioma, int n, const QString &login, const QString &senha,
                  bool senhaValida);

// The maker's web address line 1 shows: the national one in Portuguese, the
// international one in the other languages (the national one when that is
// not set).
QString SiteDoIdioma(const Instalacao &instalacao, const QString &idioma);
// What the browser opens for that address.
QString UrlSite(const QString &site);

// The user manual of the language in the program folder.
QString ArquivoManual(const QString &pastaPrograma, const QString &idioma);
// The restore program beside the program.
QString ProgramaRestauracao(const QString &pastaPrograma);

} // namespace Principal
