/*
 * Gives the main window's decisions and texts as free functions. These cover the status-bar clock,
 * whether the login or the start hints come at this start, the hint lines, and the paths and
 * addresses the window opens. The clock reads through a replaceable function, so tests can fix the
 * time.
 */
#include "core/principal.h"

#include "core/frmprincipaltexts.h"
#include "core/instalacao.h"
#include "core/reserva.h"

#include <QDir>

namespace Principal {

namespace {
std::function<QDateTime()> &relogio()
{
    static std::function<QDateTime()> r;
    return r;
}
} // namespace

QString TextoRelogio(const QDateTime &agora, const QString &idioma)
{
    // Qt numbers Monday 1 to Sunday 7, and % 7 turns Sunday into 0 to index DiasSemana. For
    // example, Sunday gives 7 % 7 = 0, while Saturday stays 6.
    const int dia = agora.date().dayOfWeek() % 7;  // Sunday 0
    return agora.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
           + FrmPrincipalTexts::texto(FrmPrincipalTexts::DiasSemana[dia], idioma) + QStringLiteral(" - ")
           + agora.time().toString(QStringLiteral("HH:mm:ss"));
}

QDateTime Agora()
{
    // When no clock is set, the system time is used.
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void DefineRelogio(std::function<QDateTime()> r)
{
    relogio() = std::move(r);
}

bool LoginDevido(const QString &reserva, bool escondeSenha)
{
    // Login and hints split the starts between them: the hints while inside the first starts, the
    // login afterwards. ESCONDESENHA turns both off.
    return !Reserva::dentroDosPrimeirosAcessos(reserva) && !escondeSenha;
}

bool DicasDevidas(const QString &reserva, bool escondeSenha)
{
    return Reserva::dentroDosPrimeirosAcessos(reserva) && !escondeSenha;
}

Dicas TextosDicas(const QString &idioma, int n, const QString &login, const QString &senha, bool senhaValida)
{
    using namespace FrmPrincipalTexts;
    Dicas d;
    // At the fifth start the first line announces the password. Before that it counts the starts
    // left, so n of 2 gives "3".
    if (n == 5) {
        d.linha1 = texto(ProximoAcessoComSenha, idioma);
    } else {
        const QString r = QString::number(5 - n);
        d.linha1 = texto(FaltamAcessosAntes, idioma) + r + texto(FaltamAcessosDepois, idioma);
    }
    d.linha2 = texto(DigiteQuandoSolicitado, idioma);
    d.linha3 = texto(DicaUsuario, idioma) + login;
    // Once the initial password no longer opens the account, only the label is shown and the
    // password is left out.
    d.linha4 = texto(DicaSenha, idioma) + (senhaValida ? senha : QString());
    return d;
}

QString SiteDoIdioma(const Instalacao &instalacao, const QString &idioma)
{
    // Portuguese, or a missing international address, gives the national address.
    if (idioma == QLatin1String("P") || instalacao.siteInternacional.isEmpty())
        return instalacao.siteFabricante;
    return instalacao.siteInternacional;
}

QString UrlSite(const QString &site)
{
    const QString s = site.trimmed();
    if (s.contains(QLatin1String("://")))
        return s;
    return QStringLiteral("https://") + s;
}

QString ArquivoManual(const QString &pastaPrograma, const QString &idioma)
{
    const QString nome = FrmPrincipalTexts::texto(FrmPrincipalTexts::ArquivoManual, idioma);
    // When the language has no manual name, the result is an empty path rather than the folder
    // itself.
    return nome.isEmpty() ? QString() : QDir(pastaPrograma).filePath(nome);
}

QString ProgramaRestauracao(const QString &pastaPrograma)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("pellum"));
}

} // namespace Principal
