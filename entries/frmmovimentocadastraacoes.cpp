// The entry form's actions on its list: deleting the current entry or the
// marked ones, posting and unposting, duplicating with the dates of the
// duplicate dialog. Each works from the numbers of the entries in memory and
// writes in one transaction.

#include "entries/frmmovimentocadastra.h"

#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/tiposmensagem.h"
#include "entries/acoeslancamentos.h"
#include "entries/acoeslancamentostexts.h"
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"
#include "entries/lancamentotexts.h"
#include "platform/clientdataset.h"

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// Each toolbar button and its matching menu action are wired to the same handler, so both paths
// behave alike; the unpost action also reaches the post handler, with EstornaBaixa set.
void TfrmMovimentoCadastra::ligaAcoes()
{
    connect(sbt_MovimentoExcluir, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoExcluirClick);
    connect(ExcluirLancamentosSelecionados1, &QAction::triggered, this,
            &TfrmMovimentoCadastra::ExcluirLancamentosSelecionados1Click);
    connect(sbt_MovimentoBaixar, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoBaixarClick);
    connect(Baixar1, &QAction::triggered, this, &TfrmMovimentoCadastra::Baixar1Click);
    connect(EstornarBaixa1, &QAction::triggered, this, &TfrmMovimentoCadastra::EstornarBaixa1Click);
    connect(sbt_MovimentoDuplica, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoDuplicaClick);
    connect(Duplicar1, &QAction::triggered, this, &TfrmMovimentoCadastra::Duplicar1Click);
}

// Returns the numbers of the entries an action should touch. It gives an empty list on an empty
// list, and otherwise gathers the grid's selected rows into a set, so a row reported by several
// indexes counts once. AcoesLancamentos::SequenciasDasLinhas then turns those rows into the
// numbers the actions use.
QList<qint64> TfrmMovimentoCadastra::sequenciasMarcadas() const
{
    if (listaVazia())
        return {};
    QSet<int> linhas;
    for (const QModelIndex &i : dbg_MovimentoPesquisa->selectionModel()->selectedRows())
        linhas.insert(i.row());
    // Nothing selected falls back to the current row alone: with no selection and the cursor on
    // record 5 the set is {5}. A negative record number leaves the set, and so the result, empty.
    if (linhas.isEmpty() && m_lista->recNo() >= 0)
        linhas.insert(m_lista->recNo());
    return AcoesLancamentos::SequenciasDasLinhas(m_lista, linhas);
}

// Both the grid's selection and the dataset's marked set are cleared together, so neither keeps
// rows the other has dropped; every action calls this after it writes.
void TfrmMovimentoCadastra::desmarcaTodas()
{
    dbg_MovimentoPesquisa->selectionModel()->clearSelection();
    ds_MovimentoConsulta->setMarcadas({});
}

// Called after a refused write; the refusal is shown only when there is text to show.
void TfrmMovimentoCadastra::listaRelida(const QString &erro)
{
    if (!erro.isEmpty())
        dmPrincipal->avisaGravacaoRecusada(erro);
    // The list was read again in the query's order: the order in use comes
    // back as after any re-list.
    const QString modo = ModoLancamento;
    // The mode is "D" only for the restauraOrdem call and goes back to what it was afterwards, so
    // a caller in the middle of its own mode (such as "E" while deleting) keeps it.
    ModoLancamento = QStringLiteral("D");
    restauraOrdem();
    ModoLancamento = modo;
    desmarcaTodas();
    sincronizaGrade();
}

// ---------------------------------------------------------------------------
// Deleting

void TfrmMovimentoCadastra::sbt_MovimentoExcluirClick()
{
    using namespace AcoesLancamentosTexts;
    // The current entry is shown in the editor, on a tab titled for deleting, before the question,
    // so the user sees what will go.
    EscondeMostraParcelas(QStringLiteral("0"));
    lbl_BaixadoSimNao->setText(txt(LancamentoTexts::RotuloBaixadoAlteracao));
    gb_MovimentoPesquisa->hide();
    mostraEditor(true);
    pg_MovimentoCadastra->setCurrentIndex(0);
    pg_MovimentoCadastra->setTabText(0, txt(AbaExclui));
    // The whole entry, its subcategory, posted word and observation too.
    Observacao();
    // On an empty list nothing is asked or deleted; only the popup menu is disabled.
    if (listaVazia()) {
        DesabilitaPoupopMenu();
    } else {
        ModoLancamento = QStringLiteral("E");
        // The number is taken from the current record before the question box opens, and only that
        // one entry is deleted.
        const qint64 numero = m_lista->asInteger(QStringLiteral("MOV_SEQUE"));
        if (CaixaMensagem(TituloMensagem(IdiomaAtual), txt(ConfirmaExclusao), TipoPergunta, 0, 0) == RespostaSim) {
            QString erro;
            // The display is held for the write and released right after it, whatever its result.
            m_lista->disableControls();
            const bool ok = AcoesLancamentos::Exclui(dmPrincipal, {numero}, &erro);
            m_lista->enableControls();
            // A failed write re-reads the list and shows the refusal; a successful one re-reads
            // nothing here.
            if (!ok)
                listaRelida(erro);
            desmarcaTodas();
        }
        HabilitaPoupopMenu();
    }
    // Every path ends the same way: editor cleared and hidden, tab title restored, and the mode
    // cleared at the end.
    LimpaCampos();
    mostraEditor(false);
    pg_MovimentoCadastra->setTabText(0, txt(LancamentoTexts::AbaLancamento));
    if (listaVazia())
        botoesListaVazia();
    if (dbg_MovimentoPesquisa->isEnabled())
        dbg_MovimentoPesquisa->setFocus();
    ModoLancamento.clear();
}

// StatusBotoes("2") sets the general state, and the lines after it override it: only Incluir and
// Cancelar stay usable, Pesquisar is off and the popup menu is disabled.
void TfrmMovimentoCadastra::botoesListaVazia()
{
    StatusBotoes(QStringLiteral("2"));
    sbt_MovimentoIncluir->setEnabled(true);
    sbt_MovimentoCancelar->setEnabled(true);
    sbt_MovimentoPesquisar->setEnabled(false);
    DesabilitaPoupopMenu();
}

void TfrmMovimentoCadastra::ExcluirLancamentosSelecionados1Click()
{
    using namespace AcoesLancamentosTexts;
    // The question comes before the marked numbers are read, so answering No changes neither the
    // selection nor the list.
    if (CaixaMensagem(TituloMensagem(IdiomaAtual), txt(ConfirmaExclusaoSelecionados), TipoPergunta, 0, 0)
        != RespostaSim)
        return;
    const QList<qint64> numeros = sequenciasMarcadas();
    QString erro;
    m_lista->disableControls();
    const bool ok = AcoesLancamentos::Exclui(dmPrincipal, numeros, &erro);
    m_lista->enableControls();
    desmarcaTodas();
    if (!ok)
        listaRelida(erro);
    if (listaVazia()) {
        botoesListaVazia();
    } else {
        // After a delete the cursor moves to the last record and the grid is brought to it.
        m_lista->last();
        sincronizaGrade();
        HabilitaPoupopMenu();
    }
}

// ---------------------------------------------------------------------------
// Posting and unposting

void TfrmMovimentoCadastra::sbt_MovimentoBaixarClick()
{
    const QList<qint64> numeros = sequenciasMarcadas();
    // When the order in use sorts by BAIXADO, the fourth argument is false, so the shown posted
    // word is left alone. After a successful write the list is read again instead, keeping the
    // rows in their sorted places.
    const bool ordenadaPorBaixado = OrdemLancamento.contains(QLatin1String("BAIXADO"));
    // With nothing marked and no current row, no write happens; only the mode is cleared and focus
    // returned.
    if (!numeros.isEmpty()) {
        QString erro;
        m_lista->disableControls();
        // The third argument is true for posting and false for unposting, which is when
        // EstornaBaixa is "S".
        const bool ok = AcoesLancamentos::AlteraBaixado(dmPrincipal, numeros, EstornaBaixa != QLatin1String("S"),
                                                        !ordenadaPorBaixado, IdiomaAtual, &erro);
        m_lista->enableControls();
        desmarcaTodas();
        if (!ok) {
            listaRelida(erro);
        } else if (ordenadaPorBaixado) {
            // The shown word was left alone: the list is read again in the
            // same order, on today's entries.
            ModoLancamento = QStringLiteral("D");
            RecarregaLancamentos = QStringLiteral("S");
            sbt_MovimentoContaPesquisaClick();
        }
        sincronizaGrade();
    }
    ModoLancamento.clear();
    if (dbg_MovimentoPesquisa->isEnabled())
        dbg_MovimentoPesquisa->setFocus();
}

void TfrmMovimentoCadastra::Baixar1Click()
{
    sbt_MovimentoBaixarClick();
}

void TfrmMovimentoCadastra::EstornarBaixa1Click()
{
    // The flag is set only for the call and cleared straight after, so the toolbar button and
    // Baixar1 always post.
    EstornaBaixa = QStringLiteral("S");
    sbt_MovimentoBaixarClick();
    EstornaBaixa.clear();
}

// ---------------------------------------------------------------------------
// Duplicating

void TfrmMovimentoCadastra::sbt_MovimentoDuplicaClick()
{
    // The dialog stays with the window, as its callers expect.
    auto *dialogo = new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar(this);
    // Both dates start unset.
    dialogo->DefineValores(std::nullopt, std::nullopt);
    const Duplicacao::Escolha escolha = dialogo->Exec();
    // The marked numbers are read after the dialog closes, so the selection at that moment is what
    // gets duplicated.
    const QList<qint64> numeros = sequenciasMarcadas();
    // Three cases stop before any write: the dialog was not confirmed, TextoTemporario holds
    // Duplicacao::MarcaCancelamento, or nothing is marked.
    if (!escolha.confirmada || dmPrincipal->TextoTemporario == QLatin1String(Duplicacao::MarcaCancelamento)
        || numeros.isEmpty())
        return;
    // The shared temporary text is cleared so its value does not carry into a later use.
    dmPrincipal->TextoTemporario.clear();
    m_lista->disableControls();
    const AcoesLancamentos::ResultadoDuplicacao r =
        AcoesLancamentos::Duplica(dmPrincipal, numeros, escolha, IdiomaAtual);
    m_lista->enableControls();
    // Each refusal is shown on its own before the overall result is looked at; some copies may be
    // refused while others are written.
    for (const QString &recusa : r.recusas)
        mensagem(recusa);
    desmarcaTodas();
    if (!r.ok) {
        listaRelida(r.erro);
        return;
    }
    // The last copy made ends current and marked.
    if (!r.numeros.isEmpty() && m_lista->locate(QStringLiteral("MOV_SEQUE"), r.numeros.last())) {
        sincronizaGrade();
        marcaLinhaAtual();
    }
    HabilitaPoupopMenu();
    if (dbg_MovimentoPesquisa->isEnabled())
        dbg_MovimentoPesquisa->setFocus();
}

void TfrmMovimentoCadastra::Duplicar1Click()
{
    sbt_MovimentoDuplicaClick();
}
