// The period query window's actions on the listed entries (post, unpost,
// select all, delete the selected rows, delete the pictures, duplicate) and
// the windows it opens over the current query (delete dialog, print,
// spreadsheet, charts, receipt, images, calculator). The writes are the
// logic library's (acoesperiodo), by the entries' numbers, one transaction
// per action.

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/instalacao.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"
#include "entries/gravacaoconferida.h"
#include "entries/frmvinculaimagenslancamento.h"
#include "periodquery/acoesperiodo.h"
#include "periodquery/acoesperiodotexts.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/frmmovimentoexcluiperiodo.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "platform/waitcursor.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>

#include <map>
#include <memory>

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

// Asks the given text in the window's language, under the shared message title and with its line
// breaks applied. The result is true only for the one answer code compared here, so any other
// button, or closing the box, counts as no.
bool pergunta(const TextoIdiomas &texto)
{
    const QString id = idiomaDaJanela();
    return CaixaMensagem(ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::TituloMensagem, id),
                         quebrasDeLinha(EditorPeriodo::Texto(texto, id)), 36)
           == 6;
}

// Openers by Abertura, held in a function-local static that every window of this class shares.
// Only DefineAbertura fills it. When an entry is missing or holds an empty function, the matching
// button runs only its surrounding steps.
std::map<TfrmMovimentoConsultaPeriodo::Abertura, TfrmMovimentoConsultaPeriodo::Abridor> &abridores()
{
    static std::map<TfrmMovimentoConsultaPeriodo::Abertura, TfrmMovimentoConsultaPeriodo::Abridor> a;
    return a;
}

// While a window opened over the query holds the listing's controls off
// (its grid lets go of the rows then), the grid keeps showing the picture
// it had: the rows stay drawn behind the print dialog, the file chooser and
// the charts, and come back live when the window closes.
class RetratoListagem : public QWidget
{
public:
    // The picture is grabbed here, before the callers disable the grid or its dataset, so it holds
    // the rows as they last looked. As a child sized to the grid's rect it covers the grid, and it
    // lets mouse events through.
    explicit RetratoListagem(QTableView *grade) : QWidget(grade), m_retrato(grade->grab())
    {
        setObjectName(QStringLiteral("RetratoListagem"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(grade->rect());
        setVisible(grade->isVisible());
    }

protected:
    // The stored pixmap is drawn at the origin without scaling. If the grid is resized while the
    // picture is up, the picture keeps its old size.
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_retrato); }

private:
    QPixmap m_retrato;
};

// The default duplication chooser is a modal dialog seeded with the two values, which may be
// empty. deleteLater leaves its destruction to the event loop, after Exec has handed back the
// choice.
Duplicacao::Escolha dialogoDuplicacao(TfrmMovimentoConsultaPeriodo &janela, const std::optional<Money> &previsto,
                                      const std::optional<Money> &realizado)
{
    auto *dialogo = new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar(&janela);
    dialogo->DefineValores(previsto, realizado);
    const Duplicacao::Escolha e = dialogo->Exec();
    dialogo->deleteLater();
    return e;
}

TfrmMovimentoConsultaPeriodo::EscolhaDuplicacao &escolhaDuplicacao()
{
    // The chooser starts as the dialog, and DefineEscolhaDuplicacao is the only way to replace it.
    static TfrmMovimentoConsultaPeriodo::EscolhaDuplicacao e = dialogoDuplicacao;
    return e;
}

// What an action returns, the hourglass shown while it runs.
template <typename Acao>
auto sobAmpulheta(Acao acao)
{
    // The cursor object's scope covers just the call to acao, including building the value it
    // returns.
    WaitCursor a;
    return acao();
}

} // namespace

void TfrmMovimentoConsultaPeriodo::DefineAbertura(Abertura qual, Abridor abre)
{
    // Registering again for the same Abertura replaces the earlier opener. An empty Abridor stays
    // registered, but each button tests i->second and skips it.
    abridores()[qual] = std::move(abre);
}

void TfrmMovimentoConsultaPeriodo::DefineEscolhaDuplicacao(EscolhaDuplicacao escolha)
{
    // An empty chooser puts the dialog back, so escolhaDuplicacao() never holds an empty function
    // and the call in sbt_MovimentoDuplicaClick can always be made.
    escolhaDuplicacao() = escolha ? std::move(escolha) : EscolhaDuplicacao(dialogoDuplicacao);
}

void TfrmMovimentoConsultaPeriodo::ligaAcoes()
{
    // Takes handlers of type void() on this class. Each connect adds another connection, so
    // calling ligaAcoes twice would run every handler twice per click.
    const auto liga = [this](QToolButton *b, void (TfrmMovimentoConsultaPeriodo::*acao)()) {
        connect(b, &QToolButton::clicked, this, acao);
    };
    liga(sbt_MovimentoBaixar, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoBaixarClick);
    liga(sbt_MovimentoDuplica, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoDuplicaClick);
    liga(sbt_MovimentoExcluir, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoExcluirClick);
    liga(sbt_MovimentoImprimir, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoImprimirClick);
    liga(sbt_ExportaExcel, &TfrmMovimentoConsultaPeriodo::sbt_ExportaExcelClick);
    liga(sbt_MovimentoGraficos, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoGraficosClick);
    liga(sbt_Recibo, &TfrmMovimentoConsultaPeriodo::sbt_ReciboClick);
    liga(sbt_MovimentoVinculaImagens, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoVinculaImagensClick);
    liga(sbt_Calculadora, &TfrmMovimentoConsultaPeriodo::sbt_CalculadoraClick);
    // The popup, in design order: Duplicar1 (wired with the query),
    // Baixar1, EstornarBaixa1, ExcluirLancamentosSelecionados1,
    // EmitirRecibo1, Vincularimagemaolancamento1, the correction (with the
    // replace), SelecionarTodososRegistros1, ExcluiImagensdosLancamentos1.
    connect(itensPopup[1], &QAction::triggered, this, &TfrmMovimentoConsultaPeriodo::Baixar1Click);
    connect(itensPopup[2], &QAction::triggered, this, &TfrmMovimentoConsultaPeriodo::EstornarBaixa1Click);
    connect(itensPopup[3], &QAction::triggered, this,
            &TfrmMovimentoConsultaPeriodo::ExcluirLancamentosSelecionados1Click);
    // The receipt and image popup entries reuse the toolbar handlers, so they do exactly what
    // those buttons do.
    connect(itensPopup[4], &QAction::triggered, this, &TfrmMovimentoConsultaPeriodo::sbt_ReciboClick);
    connect(itensPopup[5], &QAction::triggered, this,
            &TfrmMovimentoConsultaPeriodo::sbt_MovimentoVinculaImagensClick);
    connect(itensPopup[7], &QAction::triggered, this,
            &TfrmMovimentoConsultaPeriodo::SelecionarTodososRegistros1Click);
    connect(itensPopup[8], &QAction::triggered, this,
            &TfrmMovimentoConsultaPeriodo::ExcluiImagensdosLancamentos1Click);
}

QList<qint64> TfrmMovimentoConsultaPeriodo::sequenciasEscolhidas() const
{
    // Takes the stored selection when there is one. Otherwise it takes the current row, but only
    // if the listing is active, non-empty and positioned (recNo >= 0). For example, a selection
    // {12, 40} gives [12, 40], and no selection with current row 7 gives [7]. Anything else gives
    // an empty list.
    QList<qint64> r;
    for (int s : m_consulta.SequenciaisSelecionados)
        r << s;
    const ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (r.isEmpty() && d->isActive() && !d->isEmpty() && d->recNo() >= 0)
        r << d->asInteger(QStringLiteral("MOV_SEQUE"));
    return r;
}

void TfrmMovimentoConsultaPeriodo::gravacaoRecusada(const QString &motivo)
{
    // The reason is shown only when there is one. The listing is always rerun, so every refusal
    // ends with the grid reloaded from storage.
    if (!motivo.isEmpty())
        dmPrincipal->avisaGravacaoRecusada(motivo);
    // The screen shows what is stored.
    reexecutaListagem(false);
}

void TfrmMovimentoConsultaPeriodo::VaiParaRegistro()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (!d->isActive() || d->isEmpty())
        return;
    // Selected rows the listing no longer holds drop out of the selection.
    atualizaSelecionados();
    // When the remembered row is no longer listed, the first row becomes current instead.
    if (!d->locate(QStringLiteral("MOV_SEQUE"), SequencialRetorno))
        d->first();
    sincronizaGrade();
}

// --- post, unpost, select all --------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoBaixarClick()
{
    TdmPrincipal *dm = dmPrincipal;
    ClientDataSet *d = dm->cds_MovimentoConsulta;
    if (!d->isActive() || d->isEmpty())
        return;
    // The current row is remembered twice. SequencialRetorno is kept for VaiParaRegistro.
    // m_retornoAposAcao holds it only while this handler runs, and the rollback restores the old
    // value on every return path.
    SequencialRetorno = int(d->asInteger(QStringLiteral("MOV_SEQUE")));
    const QScopedValueRollback<int> retorno(m_retornoAposAcao, SequencialRetorno);
    const QList<qint64> numeros = sequenciasEscolhidas();
    QString erro;
    QList<qint64> deixados;
    const bool ok = sobAmpulheta([&] {
        // Posts unless EstornaBaixa is "S". Entries handed back in deixados are reported only by
        // their count, and only after the call succeeds.
        return AcoesPeriodo::AlteraBaixado(dm, d, numeros, EstornaBaixa != QLatin1String("S"), idiomaDaJanela(), &erro,
                                           &deixados);
    });
    // The selection is cleared before branching, so both refusal and success go on with no grid
    // selection.
    dbg_MovimentoConsultaPeriodo->clearSelection();
    if (!ok) {
        gravacaoRecusada(erro);
        return;
    }
    if (!deixados.isEmpty())
        MostraErro(GravacaoConferida::TextoDeixados(int(deixados.size()), idiomaDaJanela()));
    // With an empty list the query is not rerun; the grid just goes back to the remembered row.
    if (numeros.isEmpty()) {
        VaiParaRegistro();
        return;
    }
    ExecutaSQL(QStringLiteral("1"));
    // The selection is cleared again after the rerun. The stored selection is then brought in line
    // with the reloaded rows.
    dbg_MovimentoConsultaPeriodo->clearSelection();
    atualizaSelecionados();
}

void TfrmMovimentoConsultaPeriodo::Baixar1Click()
{
    pressiona(sbt_MovimentoBaixar);
}

void TfrmMovimentoConsultaPeriodo::EstornarBaixa1Click()
{
    // The flag is set only around the press and cleared right after it. Only a handler that runs
    // during pressiona sees "S", and a later post from the button or Baixar1 posts again.
    EstornaBaixa = QStringLiteral("S");
    pressiona(sbt_MovimentoBaixar);
    EstornaBaixa.clear();
}

void TfrmMovimentoConsultaPeriodo::SelecionarTodososRegistros1Click()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (!d->isActive() || d->isEmpty())
        return;
    // The current row is remembered so that VaiParaRegistro makes it current again after
    // selectAll.
    SequencialRetorno = int(d->asInteger(QStringLiteral("MOV_SEQUE")));
    dbg_MovimentoConsultaPeriodo->selectAll();
    VaiParaRegistro();
}

// --- deleting --------------------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::ExcluirLancamentosSelecionados1Click()
{
    TdmPrincipal *dm = dmPrincipal;
    ClientDataSet *d = dm->cds_MovimentoConsulta;
    // The question comes first, even on an empty listing. Answering no, or an inactive or empty
    // listing, skips the deletion but still reaches AjustaSequencialMovimento.
    if (pergunta(AcoesPeriodoTexts::PerguntaExcluiSelecionados) && d->isActive() && !d->isEmpty()) {
        const QList<qint64> numeros = sequenciasEscolhidas();
        QString erro;
        const bool ok = sobAmpulheta([&] { return AcoesPeriodo::Exclui(dm, d, numeros, idiomaDaJanela(), &erro); });
        dbg_MovimentoConsultaPeriodo->clearSelection();
        if (!ok) {
            gravacaoRecusada(erro);
        } else {
            ExecutaSQL(QStringLiteral("1"));
            // When the rerun leaves nothing listed, status "2" is applied. Then include and cancel
            // are turned on, search is turned off, and the popup is disabled. Otherwise the popup
            // is enabled.
            if (d->isEmpty()) {
                StatusBotoes(QStringLiteral("2"));
                sbt_MovimentoIncluir->setEnabled(true);
                sbt_MovimentoCancelar->setEnabled(true);
                sbt_MovimentoPesquisar->setEnabled(false);
                DesabilitaPoupopMenu();
            } else {
                HabilitaPoupopMenu();
            }
        }
    }
    // The counter follows the deletions (within their transaction); with
    // nothing deleted this changes nothing.
    dm->AjustaSequencialMovimento();
}

void TfrmMovimentoConsultaPeriodo::ExcluiImagensdosLancamentos1Click()
{
    TdmPrincipal *dm = dmPrincipal;
    ClientDataSet *d = dm->cds_MovimentoConsulta;
    // An empty but active listing still goes ahead, and then the list of numbers is simply empty.
    if (!pergunta(AcoesPeriodoTexts::PerguntaExcluiImagens) || !d->isActive())
        return;
    // Targets every listed entry that has images, not the selection.
    const QList<qint64> numeros = AcoesPeriodo::SequenciasComImagem(d, AcoesPeriodo::SequenciasListadas(d));
    QString erro;
    const bool ok = sobAmpulheta([&] { return AcoesPeriodo::ExcluiImagens(dm, d, numeros, idiomaDaJanela(), &erro); });
    if (!ok) {
        gravacaoRecusada(erro);
        return;
    }
    ExecutaSQL(QStringLiteral("1"));
    // The entry is hidden only after success. The image-link callback also hides it.
    ExcluiImagensdosLancamentos1->setVisible(false);
}

// --- duplicating -----------------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoDuplicaClick()
{
    TdmPrincipal *dm = dmPrincipal;
    ClientDataSet *d = dm->cds_MovimentoConsulta;
    // Reset on every entry, before the early returns, so a cancelled or refused duplication leaves
    // no row remembered.
    m_consulta.SequencialLembrado = 0;
    if (!d->isActive() || d->isEmpty())
        return;
    const QList<qint64> numeros = sequenciasEscolhidas();
    // One row selected: the dialog starts from its values.
    std::optional<Money> previsto, realizado;
    // The dialog is preset only when the stored selection holds exactly one row and that row is
    // found. With no selection (so the current row is used) or with several rows, both values stay
    // empty. The scaled fields are read as cents.
    if (m_consulta.SequenciaisSelecionados.size() == 1 && d->locate(QStringLiteral("MOV_SEQUE"), numeros.first())) {
        previsto = Money::fromCents(d->asScaled(QStringLiteral("MOV_VALPRE")));
        realizado = Money::fromCents(d->asScaled(QStringLiteral("MOV_VALREA")));
    }
    const ::Duplicacao::Escolha escolha = escolhaDuplicacao()(*this, previsto, realizado);
    // On cancel, TextoTemporario is left as it is. It is cleared only once the duplication goes
    // ahead.
    if (!escolha.confirmada || dm->TextoTemporario == QLatin1String(::Duplicacao::MarcaCancelamento)) {
        dbg_MovimentoConsultaPeriodo->clearSelection();
        return;
    }
    dm->TextoTemporario.clear();
    const ConsultaAtual::Filtro &f = m_consulta.filtroConsultado;
    const AcoesPeriodo::ResultadoDuplicacao r = sobAmpulheta([&] {
        // Passes whether the movement-date option is checked and the start date of the filter that
        // was actually consulted, not of the fields being edited.
        return AcoesPeriodo::Duplica(dm, d, numeros, escolha, rb_DataMovimento->isChecked(), f.dataInicial,
                                     EditorPeriodo::PesquisadorDoBanco(dm), idiomaDaJanela());
    });
    // Each refusal is shown before r.ok is checked, so refusals appear even when the whole action
    // failed.
    for (const QString &recusa : std::as_const(r.recusas))
        MostraErro(quebrasDeLinha(recusa));
    dbg_MovimentoConsultaPeriodo->clearSelection();
    if (!r.ok) {
        gravacaoRecusada(r.erro);
        return;
    }
    reexecutaListagem(r.recalculaSaldoAnterior);
    // The first source row ends current and selected.
    m_consulta.SequencialLembrado = int(numeros.first());
    // Only when the first source row is still listed after the rerun does it become current and
    // selected.
    if (d->isActive() && d->locate(QStringLiteral("MOV_SEQUE"), numeros.first())) {
        sincronizaGrade();
        dbg_MovimentoConsultaPeriodo->clearSelection();
        selecionaLinhaAtual();
    }
}

// --- the windows opened over the query ----------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoExcluirClick()
{
    // The summary grid is set to a fixed height of 62 before the dialog, as print and charts also
    // do.
    dbg_Resumos->resize(dbg_Resumos->width(), 62);
    auto *dialogo = new TfrmMovimentoExcluiPeriodo(this);
    dialogo->exec();
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoImprimirClick()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    dbg_MovimentoConsultaPeriodo->setToolTip(m_consulta.TituloOrdemConsulta);
    // A remembered sequence of 0 means there is no row to return to. With the grid and the
    // dataset's controls off, the opener can move through the data while the picture covers the
    // grid.
    const qint64 lembrado = SequencialAtual(d);
    auto retrato = std::make_unique<RetratoListagem>(dbg_MovimentoConsultaPeriodo);
    dbg_MovimentoConsultaPeriodo->setEnabled(false);
    d->disableControls();
    dbg_Resumos->resize(dbg_Resumos->width(), 62);
    if (const auto i = abridores().find(Abertura::Impressao); i != abridores().end() && i->second)
        i->second(m_consulta, this);
    // The restore order matters. The grid is turned back on, the row is relocated, controls are
    // enabled and the grid is synced, and only then is the picture removed. This way the
    // repositioning is never seen. These steps run even when no opener is registered.
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
    dbg_MovimentoConsultaPeriodo->setFocus();
    if (lembrado && d->isActive())
        d->locate(QStringLiteral("MOV_SEQUE"), lembrado);
    d->enableControls();
    sincronizaGrade();
    retrato.reset();
    // Cleared at the end, so the "P" set by the export button lasts for this one opening only.
    ModoSomenteExcel.clear();
}

void TfrmMovimentoConsultaPeriodo::sbt_ExportaExcelClick()
{
    // Export is the print path with this mode set, and the print handler clears it when it
    // finishes.
    ModoSomenteExcel = QStringLiteral("P");
    pressiona(sbt_MovimentoImprimir);
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoGraficosClick()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    dbg_Resumos->resize(dbg_Resumos->width(), 62);
    // Unlike print, the grid itself stays enabled. The remembered row is relocated only after the
    // picture is gone, and then it is made current and selected.
    const qint64 lembrado = SequencialAtual(d);
    auto retrato = std::make_unique<RetratoListagem>(dbg_MovimentoConsultaPeriodo);
    d->disableControls();
    if (const auto i = abridores().find(Abertura::Graficos); i != abridores().end() && i->second)
        i->second(m_consulta, this);
    d->enableControls();
    retrato.reset();
    if (lembrado && d->isActive() && d->locate(QStringLiteral("MOV_SEQUE"), lembrado)) {
        sincronizaGrade();
        selecionaLinhaAtual();
    }
}

void TfrmMovimentoConsultaPeriodo::sbt_ReciboClick()
{
    // Only the grid's enabled state is switched around the receipt opener. There is no picture and
    // no return to the row.
    dbg_MovimentoConsultaPeriodo->setEnabled(false);
    if (const auto i = abridores().find(Abertura::Recibo); i != abridores().end() && i->second)
        i->second(m_consulta, this);
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoVinculaImagensClick()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (!d->isActive() || d->isEmpty())
        return;
    const qint64 sequencia = d->asInteger(QStringLiteral("MOV_SEQUE"));
    // The callback may run after this window is gone. The QPointer turns it into a no-op in that
    // case.
    QPointer<TfrmMovimentoConsultaPeriodo> janela = this;
    TfrmVinculaImagensLancamento::VinculaImagens(
        this, QStringLiteral("frmMovimentoConsultaPeriodo"), sequencia, [janela](qint64 chave) {
            if (!janela)
                return;
            janela->ExcluiImagensdosLancamentos1->setVisible(false);
            janela->ExecutaSQL(QStringLiteral("1"));
            ClientDataSet *l = dmPrincipal->cds_MovimentoConsulta;
            if (l->isActive() && l->locate(QStringLiteral("MOV_SEQUE"), chave)) {
                janela->sincronizaGrade();
                janela->dbg_MovimentoConsultaPeriodo->clearSelection();
                janela->selecionaLinhaAtual();
            }
        });
}

void TfrmMovimentoConsultaPeriodo::sbt_CalculadoraClick()
{
    Calculadora::Inicia(PastaPrograma);
}
