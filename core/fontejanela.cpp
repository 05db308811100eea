/*
 * Makes the Tahoma family available once per process. Each function here reaches the loader
 * through FonteJanelasDisponivel, whose function-local static runs it on the first call and keeps
 * its answer. The loader checks the system's list first, then the program's folder, then the wine
 * fonts folder.
 */
#include "core/fontejanela.h"

#include "core/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

const QString Familia = QStringLiteral("Tahoma");

bool carrega()
{
    if (QFontDatabase::hasFamily(Familia))
        return true;
    const QStringList pastas = {PastaPrograma, QStringLiteral("/usr/share/wine/fonts")};
    for (const QString &pasta : pastas) {
        // A folder counts only when the regular file is there; the bold file is added beside it
        // without a check, and the first folder that yields the family ends the search.
        if (pasta.isEmpty() || !QFileInfo(QDir(pasta).filePath(QStringLiteral("tahoma.ttf"))).isFile())
            continue;
        for (const char *arquivo : {"tahoma.ttf", "tahomabd.ttf"})
            QFontDatabase::addApplicationFont(QDir(pasta).filePath(QLatin1String(arquivo)));
        if (QFontDatabase::hasFamily(Familia))
            return true;
    }
    return false;
}

} // namespace

bool FonteJanelasDisponivel()
{
    static const bool disponivel = carrega();
    return disponivel;
}

QString FamiliaJanelas()
{
    FonteJanelasDisponivel();
    return Familia;
}

QFont FonteJanela(int pixels, bool negrito)
{
    QFont f(FamiliaJanelas());
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

void DefineFonteJanelas()
{
    QGuiApplication::setFont(FonteJanela(11));
}
