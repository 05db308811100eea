/*
 * Installs Qt's translation for the program's language, replacing the one a previous call
 * installed.
 */
#include "core/traducoesqt.h"

#include "core/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// QCoreApplication does not take ownership of installed translators; this static owner keeps the
// current one alive until it is replaced.
std::unique_ptr<QTranslator> &traducaoInstalada()
{
    static std::unique_ptr<QTranslator> traducao;
    return traducao;
}

} // namespace

bool CarregaTraducoesQt(const QString &idioma)
{
    // Indexed by the result of IndiceIdioma, so the order must match P, I, E, F, T.
    static const QLocale locais[] = {
        QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Italian, QLocale::Italy)};
    std::unique_ptr<QTranslator> &instalada = traducaoInstalada();
    if (instalada) {
        // Removed first, so an unknown code or a failed load leaves Qt's English.
        QCoreApplication::removeTranslator(instalada.get());
        instalada.reset();
    }
    const int indice = IndiceIdioma(idioma);
    if (indice < 0)
        return false;
    auto traducao = std::make_unique<QTranslator>();
    // For Portuguese, tries qtbase_pt_BR.qm, then shorter names such as qtbase_pt.qm.
    if (!traducao->load(locais[indice], QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(traducao.get());
    instalada = std::move(traducao);
    return true;
}
