#include "core/instalacao.h"

#include "platform/inifile.h"

#include <QDir>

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
    return i;
}
