/*
 * Reads the installation settings from the KRV section of krv.ini beside the program. Numbers
 * outside their range and malformed maintenance codes fall back to their defaults. The calculator
 * helpers take their command from these settings on each call and start it through a starter that
 * can be swapped.
 */
#include "core/instalacao.h"

#include "platform/inifile.h"

#include <QDir>
#include <QProcess>

namespace {

// Text that is not a whole number, or that falls outside minimo to maximo, gives padrao. For
// example, a SmtpPorta of 70000 or "abc" gives 587.
int inteiro(const IniSection &ini, const char *chave, int padrao, int minimo, int maximo)
{
    bool ok = false;
    const int v = ini.value(QLatin1String(chave)).trimmed().toInt(&ok);
    return ok && v >= minimo && v <= maximo ? v : padrao;
}

// Seven digits from 2 to 9, else the default: a code with 0 or 1 could
// never be typed.
QString codigo(const QString &texto)
{
    const QString t = texto.trimmed();
    // Spaces around the code are dropped before the length check, so " 2345678 " counts as
    // "2345678".
    if (t.size() != 7)
        return QLatin1String(Instalacao::CodigoManutencaoPadrao);
    // QChar compares UTF-16 values, so letters, 0, 1 and other characters all fall outside
    // u'2'..u'9'.
    for (QChar c : t)
        if (c < u'2' || c > u'9')
            return QLatin1String(Instalacao::CodigoManutencaoPadrao);
    return t;
}

} // namespace

Instalacao Instalacao::le(const QString &programFolder)
{
    const IniSection ini = IniSection::read(QDir(programFolder).filePath(QStringLiteral("krv.ini")),
                                            QStringLiteral("KRV"));
    Instalacao i;
    i.siteFabricante = ini.value(QStringLiteral("SiteFabricante"));
    i.siteInternacional = ini.value(QStringLiteral("SiteInternacional"));
    i.loginAdministrador = ini.value(QStringLiteral("AdministradorLogin"));
    i.senhaInicialAdministrador = ini.value(QStringLiteral("AdministradorSenhaInicial"));
    i.comandoCalculadora = ini.value(QStringLiteral("Calculadora"));
    // Servers, the CA path and mailboxes are trimmed; user name and password are kept exactly as
    // written, spaces included.
    i.smtpServidor = ini.value(QStringLiteral("SmtpServidor")).trimmed();
    i.smtpPorta = inteiro(ini, "SmtpPorta", 587, 1, 65535);
    i.smtpUsuario = ini.value(QStringLiteral("SmtpUsuario"));
    i.smtpSenha = ini.value(QStringLiteral("SmtpSenha"));
    i.smtpArquivoCA = ini.value(QStringLiteral("SmtpArquivoCA")).trimmed();
    i.smtpTempoConexao = inteiro(ini, "SmtpTempoConexao", 20, 1, 600);
    i.smtpTempoTotal = inteiro(ini, "SmtpTempoTotal", 90, 1, 3600);
    i.emailSuporte = ini.value(QStringLiteral("EmailSuporte")).trimmed();
    i.emailCriticas = ini.value(QStringLiteral("EmailCriticas")).trimmed();
    i.emailSugestoes = ini.value(QStringLiteral("EmailSugestoes")).trimmed();
    i.emailOpinioes = ini.value(QStringLiteral("EmailOpinioes")).trimmed();
    i.emailContato = ini.value(QStringLiteral("EmailContato")).trimmed();
    i.codigoManutencao = codigo(ini.value(QStringLiteral("CodigoManutencao")));
    return i;
}

namespace Calculadora {

namespace {
// A function-local static, created on first use and shared by DefineInicio and Inicia; it stays
// empty until a starter is set.
Inicio &inicio()
{
    static Inicio i;
    return i;
}
} // namespace

void DefineInicio(Inicio i)
{
    inicio() = std::move(i);
}

bool Inicia(const QString &pastaPrograma)
{
    // krv.ini is read again on each call, so a changed command takes effect without a restart.
    // splitCommand honours quotes, and a blank command gives an empty list.
    const QStringList comando = QProcess::splitCommand(Instalacao::le(pastaPrograma).comandoCalculadora);
    if (comando.isEmpty())
        return false;
    // A starter set through DefineInicio replaces QProcess entirely, and its answer is returned as
    // is.
    if (inicio())
        return inicio()(comando.first(), comando.mid(1));
    // The process is started without waiting for it to finish.
    return QProcess::startDetached(comando.first(), comando.mid(1));
}

} // namespace Calculadora
