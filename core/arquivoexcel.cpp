/*
 * Runs the dialog loop that picks a spreadsheet export file. Each pass asks for a name, either
 * through the real save dialog or a script set by DefineRoteiroArquivoExcel. It then refuses a
 * cancel, a name without ".XLS" or a file held by another program, setting CancelaExcel to "S" and
 * showing a message. An existing free file is returned only after the user agrees to replace it;
 * otherwise the dialog opens again. The last chosen name is kept across calls and proposed the
 * next time.
 */
#include "core/arquivoexcel.h"

#include "core/arquivoexceltexts.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "platform/desktopfiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

// Cleared at the start of each SelecionaArquivoExcel and set to "S" only by recusa.
QString CancelaExcel;

namespace {

using namespace ArquivoExcelTexts;

const QString NomeProposto = QStringLiteral("Excel.xlsx");
const QString Filtro = QStringLiteral("Excel (*.xlsx)");

RoteiroArquivoExcel &roteiroAtual()
{
    static RoteiroArquivoExcel roteiro;
    return roteiro;
}

// The name the dialog proposes: the last one chosen, as a save dialog keeps it.
QString &ultimoEscolhido()
{
    static QString nome;
    return nome;
}

std::optional<QString> perguntaArquivo(QWidget *parent)
{
    const QString proposto = ultimoEscolhido().isEmpty()
                                 ? QDir(DesktopFiles::saveFolder()).filePath(NomeProposto)
                                 : ultimoEscolhido();
    // An empty std::function converts to false, so the real dialog appears. A script's answer is
    // returned as given; an empty string from it is not a cancel and fails the ".XLS" check.
    if (const RoteiroArquivoExcel &roteiro = roteiroAtual())
        return roteiro(proposto, Filtro);
    const QString escolhido = QFileDialog::getSaveFileName(parent, QString(), proposto, Filtro,
                                                           nullptr,
                                                           QFileDialog::DontConfirmOverwrite);
    if (escolhido.isEmpty())
        return std::nullopt;
    return escolhido;
}

// Another program holds the file: it cannot be opened for writing, or the
// spreadsheet program's lock file stands beside it.
bool arquivoEmUso(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists())
        return false;
    // The lock file is checked first because the spreadsheet program may hold a file that can
    // still be opened.
    if (info.dir().exists(QStringLiteral(".~lock.") + info.fileName() + u'#'))
        return true;
    QFile arquivo(caminho);
    // ReadWrite neither truncates nor creates here, since the file exists, so the test leaves its
    // contents alone.
    if (!arquivo.open(QIODevice::ReadWrite))
        return true;
    arquivo.close();
    return false;
}

// Gives the choice up; the message only in one of the five languages.
void recusa(const TextoIdiomas &mensagem, const QString &nome = QString())
{
    CancelaExcel = QStringLiteral("S");
    // CancelaExcel is set even when no message can be shown in the current language.
    if (IndiceIdioma(IdiomaAtual) < 0)
        return;
    QString texto = mensagem.em(IdiomaAtual);
    if (!nome.isNull())
        texto = texto.arg(nome);
    CaixaMensagem(TituloMensagem(IdiomaAtual), texto, TipoInformacao, 0, 0);
}

} // namespace

void DefineRoteiroArquivoExcel(RoteiroArquivoExcel roteiro)
{
    roteiroAtual() = std::move(roteiro);
}

QString SelecionaArquivoExcel(QWidget *parent)
{
    CancelaExcel.clear();
    for (;;) {
        const std::optional<QString> escolhido = perguntaArquivo(parent);
        if (!escolhido) {
            recusa(MensagemCancelada);
            return QString();
        }
        // The name is stored before the checks, so even a refused name is proposed next time.
        ultimoEscolhido() = *escolhido;
        // The test is "contains", in upper case, so "a.xlsx" and "A.XLS" both pass.
        if (!escolhido->toUpper().contains(QStringLiteral(".XLS"))) {
            recusa(MensagemSemExtensao);
            return QString();
        }
        if (arquivoEmUso(*escolhido)) {
            recusa(MensagemAberto, QFileInfo(*escolhido).fileName().toUpper());
            return QString();
        }
        if (!QFileInfo::exists(*escolhido))
            return *escolhido;
        const QString pergunta =
            TextoNoIdioma(PerguntaSubstituir, IdiomaAtual).arg(QFileInfo(*escolhido).fileName());
        // Any answer other than yes goes back round the loop, reopening the dialog with this name
        // proposed.
        if (CaixaMensagem(TituloMensagem(IdiomaAtual), pergunta, TipoPergunta) == RespostaSim)
            return *escolhido;
    }
}

void AbrePlanilhaGravada(const QString &arquivo)
{
    // Nothing is shown when opening is switched off or the file opened.
    if (!DesktopFiles::openingWanted() || DesktopFiles::open(arquivo))
        return;
    CaixaMensagem(TituloMensagem(IdiomaAtual),
                  TextoNoIdioma(MensagemGravadoEm, IdiomaAtual).arg(QDir::toNativeSeparators(arquivo)),
                  TipoInformacao);
}
