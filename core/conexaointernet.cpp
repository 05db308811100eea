/*
 * Answers whether the Internet is reachable: from the function a test installed, when one is set,
 * otherwise from QNetworkInformation, loading a backend that reports reachability when none is
 * loaded yet. No such backend, or an Unknown state, answers true.
 */
#include "core/conexaointernet.h"

#include <QNetworkInformation>

namespace {
// A function-local static shared by both functions; it stays empty until DefineVerificacaoInternet
// sets it.
std::function<bool()> &verificacao()
{
    static std::function<bool()> v;
    return v;
}
} // namespace

bool HaConexaoInternet()
{
    if (verificacao())
        return verificacao()();
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return true;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false;
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return true;
}

void DefineVerificacaoInternet(std::function<bool()> verifica)
{
    verificacao() = std::move(verifica);
}
