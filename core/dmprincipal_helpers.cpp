// The shared helpers of the data module: counters of the settings row,
// report footer and logos, grid titles, the main window's button bar and
// the forwarding of the window-free helpers.

#include "core/dmprincipal.h"

#include "core/dmprincipaltexts.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/rodaperelatorio.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

QString ExcluiuMovimento = QStringLiteral("N");
QString ImagemExcel;

namespace {

// A logo file worth placing: a regular file that decodes as a picture.
bool imagemLegivel(const QString &arquivo)
{
    if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile())
        return false;
    QImageReader leitor(arquivo);
    return !leitor.read().isNull();
}

} // namespace

void TdmPrincipal::DataMovimentoParcela(const QString &dia, const QString &mes)
{
    ::DataMovimentoParcela(dia, mes);
}

void TdmPrincipal::DataEfetivacaoParcela(const QString &dia, const QString &mes)
{
    ::DataEfetivacaoParcela(dia, mes);
}

void TdmPrincipal::Bissexto(SerieParcela serie)
{
    ::Bissexto(serie);
}

bool TdmPrincipal::GravaSequencial(const QString &campo, qint64 valor)
{
    Parametros parametros(this);
    if (!parametros.disponivel()) {
        // The caller took its number from a row that was not there: refuse
        // it, and read the row again for the next try.
        const bool relido = parametros.recarrega();
        avisaGravacaoRecusada(QStringLiteral("PARAMETROS: ")
                              + (relido ? QStringLiteral("not open") : cds_Parametros->lastError()));
        return false;
    }
    if (campo == QLatin1String(Parametros::SEQ_MOVIMENTO))
        parametros.defineSeqMovimento(valor);
    else if (campo == QLatin1String(Parametros::SEQ_RECIBO))
        parametros.defineSeqRecibo(valor);
    else {
        qWarning("GravaSequencial: %s is not a counter of the settings row", qPrintable(campo));
        return false;
    }
    if (parametros.grava())
        return true;
    // The row as read no longer matches the stored one (or could not be
    // changed at all): read it again, so that the next number handed out
    // follows the stored counter instead of repeating this one.
    parametros.recarrega();
    return false;
}

bool TdmPrincipal::AjustaSequencialMovimento()
{
    if (!qry_Sequencial->open()) {
        qry_Sequencial->close();
        return false;
    }
    const qint64 maior = qry_Sequencial->value(QStringLiteral("SEQUENCIAL")).toLongLong();
    qry_Sequencial->close();

    bool ok = true;
    if (ExcluiuMovimento == QLatin1String("S") && maior < Parametros(this).seqMovimento())
        ok = GravaSequencial(QLatin1String(Parametros::SEQ_MOVIMENTO), maior);
    ExcluiuMovimento = QStringLiteral("N");
    return ok;
}

QString TdmPrincipal::RODAPERELATORIO()
{
    return RODAPERELATORIO(QDateTime::currentDateTime());
}

QString TdmPrincipal::RODAPERELATORIO(const QDateTime &agora)
{
    TextoTemporario = TextoRodapeRelatorio(IdiomaAtual, VersaoSistema, Parametros(this).mostraSite(),
                                           SiteFabricante, agora);
    return TextoTemporario;
}

QImage TdmPrincipal::RecuperaImagemParaRelatorio()
{
    const Parametros parametros(this);
    const QByteArray bytes = parametros.temImagemUsuario() ? parametros.imagemUsuario()
                                                           : parametros.imagemKrv();
    if (bytes.isEmpty())
        return QImage();
    return QImage::fromData(bytes);
}

QString TdmPrincipal::RecuperaImagemParaExcel()
{
    ImagemExcel.clear();
    const Parametros parametros(this);
    if (parametros.temImagemUsuario() && imagemLegivel(parametros.localImagemUsuario()))
        ImagemExcel = parametros.localImagemUsuario();
    else if (imagemLegivel(parametros.localImagemKrv()))
        ImagemExcel = parametros.localImagemKrv();
    return ImagemExcel;
}

bool TdmPrincipal::EscondeMostraBotoes()
{
    const bool esconde = Parametros(this).escondeBotoes();
    if (m_layoutBotoes)
        m_layoutBotoes(esconde);
    return esconde;
}
