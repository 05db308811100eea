/*
 * Builds and runs the modal quick-receipt window over the current entry of a period query's
 * listing. EmiteReciboRapido checks the user's right and that the listing stands on a row, then
 * runs the window. On its first show, FormShow fills it from DadosRecibo::Propoe, runs the
 * amount's leave step once, and applies the language texts, positions, date row and tab order. An
 * event filter on each field colours the focused one, runs the leave step when the amount loses
 * focus, turns Enter into a move to the next field and caps the typed amount. Printing checks and
 * corrects the values, stores the receipt through DadosRecibo::Grava and previews the receipt
 * report.
 */
#include "receipts/frmdadosrecibo.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/coredicao.h"
#include "core/direitos.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/moneyedit.h"
#include "core/parametros.h"
#include "core/previarelatorio.h"
#include "core/principal.h"
#include "core/tiposmensagem.h"
#include "core/valorporextenso.h"
#include "periodquery/consultaperiodo.h"
#include "platform/clientdataset.h"
#include "platform/waitcursor.h"
#include "receipts/dadosrecibo.h"
#include "receipts/dadosrecibotexts.h"
#include "receipts/relrecibo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace DadosReciboTexts;

namespace {

// Uses the window font family, or Liberation Mono for the amount and words fields. Sizes are set
// in pixels rather than points.
QFont fonte(int pixels, bool negrito = false, bool mono = false)
{
    QFont f(mono ? QStringLiteral("Liberation Mono") : FamiliaJanelas());
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

QComboBox *lista(QWidget *pai, const char *objeto)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(objeto));
    return c;
}

// This is the top of the city and date row. dispoeLinhaData places the lists at this y and the
// separators 3 pixels lower.
constexpr int AlturaRotulo = 18;
constexpr int LinhaData = 252;
// The most characters a user may type into the amount, as enforced by the event filter.
constexpr int DigitosValor = 12;

} // namespace

// The right is tied to the receipt menu item; without it no quick receipt opens.
bool PodeEmitirReciboRapido()
{
    return TemDireito(QLatin1String(DadosRecibo::ItemMenu));
}

bool EmiteReciboRapido(QWidget *janela, const ConsultaAtual *consulta)
{
    // Returns false, showing no window, without the right, the data module or a listing standing
    // on a row.
    if (!PodeEmitirReciboRapido() || !dmPrincipal || !consulta || !consulta->listagem
        || !consulta->listagem->isActive() || consulta->listagem->isEmpty() || consulta->linhaAtual() < 0)
        return false;
    // The window lives on the stack. exec blocks until done, and the window is destroyed on
    // return.
    TfrmDadosRecibo janelaRecibo(consulta, janela);
    janelaRecibo.exec();
    return true;
}

// The receipts dataset comes from the data module, which must exist; EmiteReciboRapido checks that
// before building the window.
TfrmDadosRecibo::TfrmDadosRecibo(const ConsultaAtual *consulta, QWidget *parent)
    : QDialog(parent), m_consulta(consulta), m_recibos(dmPrincipal->cds_ReciboCadastro)
{
    setObjectName(QStringLiteral("frmDadosRecibo"));
    // Only a title bar is shown, with no close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(fonte(12));
    setFixedSize(Largura, Altura);
    monta();
}

QString TfrmDadosRecibo::txt(const TextoIdiomas &t) const
{
    return TextoNoIdioma(t, IdiomaAtual);
}

// Creates every control at its Portuguese design position. aplicaTextos later moves those that
// change with the language, and dispoeLinhaData places the date lists.
void TfrmDadosRecibo::monta()
{
    lbl_Recibo = Rotulo(this, "lbl_Recibo", 600, 10, 150, 32);
    lbl_Recibo->setFont(fonte(22, true));
    lbl_Moeda = Rotulo(this, "lbl_Moeda", 540, 52, 26, 22);
    lbl_Moeda->setFont(fonte(15, true));
    edt_ValorRecibo = new MoneyEdit(this);
    edt_ValorRecibo->setObjectName(QStringLiteral("edt_ValorRecibo"));
    // The field's own normalising on leave is off, because edt_ValorReciboExit does that work
    // through the event filter.
    edt_ValorRecibo->setNormalizaAoSair(false);
    // Twelve characters typed (the key filter below); the amount shown
    // once left is grouped and may be longer: room for the largest one
    // stored, "999.999.999.999,99", so that it is never cut.
    edt_ValorRecibo->setMaxLength(int(Money::fromCents(Money::MaxStoredCents).toString().size()));
    edt_ValorRecibo->setFont(fonte(15, true, true));
    edt_ValorRecibo->setGeometry(568, 48, 180, 28);

    lbl_RecebemosDe = Rotulo(this, "lbl_RecebemosDe", 16, 92, 86, AlturaRotulo);
    edt_RecebemosDe = CampoTexto(this, "edt_RecebemosDe", 100);
    edt_RecebemosDe->setGeometry(104, 88, 603, 24);
    lbl_ImportanciaDe = Rotulo(this, "lbl_ImportanciaDe", 16, 124, 110, AlturaRotulo);
    edt_ValorExtenso1 = CampoTexto(this, "edt_ValorExtenso1", 80);
    edt_ValorExtenso1->setFont(fonte(11, false, true));
    edt_ValorExtenso1->setGeometry(128, 120, 579, 24);
    edt_ValorExtenso2 = CampoTexto(this, "edt_ValorExtenso2", 80);
    edt_ValorExtenso2->setFont(fonte(11, false, true));
    edt_ValorExtenso2->setGeometry(16, 150, 691, 24);
    lbl_ReferenteA = Rotulo(this, "lbl_ReferenteA", 16, 190, 86, AlturaRotulo);
    edt_ReferenteA = CampoTexto(this, "edt_ReferenteA", 100);
    edt_ReferenteA->setGeometry(104, 186, 603, 24);
    lbl_Clareza = Rotulo(this, "lbl_Clareza", 16, 222, 400, AlturaRotulo);

    edt_Cidade = CampoTexto(this, "edt_Cidade", 40);
    edt_Cidade->setGeometry(16, LinhaData, 250, 24);
    cb_Dia = lista(this, "cb_Dia");
    // The day list holds 31 days whatever the month. DiaCorrigido fixes an impossible day when
    // printing.
    for (int d = 1; d <= 31; ++d)
        cb_Dia->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    cb_Dia->resize(52, 24);
    // Month names are added in FormShow, in the current language.
    cb_Mes = lista(this, "cb_Mes");
    cb_Mes->resize(118, 24);
    cb_Ano = lista(this, "cb_Ano");
    cb_Ano->resize(66, 24);

    lbl_Linha = Rotulo(this, "lbl_Linha", 380, 306, 330, AlturaRotulo);
    // Forty-six underscores draw the signature line.
    lbl_Linha->setText(QString(46, QLatin1Char('_')));
    lbl_Linha->setAlignment(Qt::AlignHCenter);
    lbl_Assinatura = Rotulo(this, "lbl_Assinatura", 380, 326, 330, AlturaRotulo);
    lbl_Assinatura->setAlignment(Qt::AlignHCenter);
    edt_Emitente = CampoTexto(this, "edt_Emitente", 160);
    edt_Emitente->setGeometry(300, 350, 410, 24);

    lbl_QuantidadeCopias = Rotulo(this, "lbl_QuantidadeCopias", 262, 400, 120, AlturaRotulo);
    cb_QuantidadeCopias = lista(this, "cb_QuantidadeCopias");
    // FormShow selects index 1, two copies.
    cb_QuantidadeCopias->addItems({QStringLiteral("1"), QStringLiteral("2")});
    cb_QuantidadeCopias->setGeometry(392, 396, 46, 24);
    sbt_ReciboImprimir = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), this);
    sbt_ReciboImprimir->setObjectName(QStringLiteral("sbt_ReciboImprimir"));
    sbt_ReciboImprimir->setGeometry(556, 392, 92, 32);
    sbt_ReciboSair = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    sbt_ReciboSair->setObjectName(QStringLiteral("sbt_ReciboSair"));
    sbt_ReciboSair->setGeometry(656, 392, 92, 32);
    // As the tool buttons of the other windows: a click does not take the
    // focus from the field being typed in.
    for (QPushButton *b : {sbt_ReciboImprimir, sbt_ReciboSair}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    // The lambda calls the handler and ignores its bool result.
    connect(sbt_ReciboImprimir, &QPushButton::clicked, this, [this] { sbt_ReciboImprimirClick(); });
    connect(sbt_ReciboSair, &QPushButton::clicked, this, &TfrmDadosRecibo::sbt_ReciboSairClick);

    // These are the fields the event filter watches. The buttons are left out, as they never take
    // focus.
    m_campos = {edt_ValorRecibo, edt_RecebemosDe, edt_ValorExtenso1, edt_ValorExtenso2, edt_ReferenteA,
                edt_Cidade,      cb_Dia,          cb_Mes,            cb_Ano,            edt_Emitente,
                cb_QuantidadeCopias};
    for (QWidget *w : std::as_const(m_campos))
        w->installEventFilter(this);
}

void TfrmDadosRecibo::showEvent(QShowEvent *event)
{
    // The window is filled only on the first show, after the base show. A later show keeps what
    // was typed.
    QDialog::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmDadosRecibo::FormShow()
{
    // A dataset that will not open is only reported. The window still fills, and Propoe falls back
    // to the city placeholder.
    if (!m_recibos->isActive() && !m_recibos->open())
        CaixaMensagem(TituloMensagem(IdiomaAtual), m_recibos->lastError(), TipoInformacao);
    const QDate hoje = Principal::Agora().date();
    const DadosRecibo::Proposta p =
        DadosRecibo::Propoe(m_consulta, Parametros(dmPrincipal).cabecalho(), m_recibos, hoje, IdiomaAtual);
    edt_Cidade->setText(p.cidade);
    edt_ValorRecibo->setText(p.valor);
    edt_RecebemosDe->setText(p.recebemos);
    edt_ReferenteA->setText(p.referente);
    edt_Emitente->setText(p.emitente);
    // The lists are zero-based, so day 5 is index 4.
    cb_Dia->setCurrentIndex(p.dia - 1);
    cb_Ano->clear();
    cb_Ano->addItems(p.anos);
    cb_Ano->setCurrentIndex(p.indiceAno);
    cb_Mes->clear();
    for (int m = 1; m <= 12; ++m)
        cb_Mes->addItem(RelRecibo::Mes(m, IdiomaAtual));
    cb_Mes->setCurrentIndex(p.mes - 1);
    cb_QuantidadeCopias->setCurrentIndex(1);
    edt_ValorReciboExit();
    aplicaTextos();
    PassaParaCampo(edt_RecebemosDe);
}

void TfrmDadosRecibo::aplicaTextos()
{
    // Controls have no design captions, so the Portuguese pass gives each one a text that a null
    // column in the current language then keeps.
    AplicaTextos(this, Controles(), QStringLiteral("P"));
    AplicaTextos(this, Controles(), IdiomaAtual);
    lbl_Clareza->setText(txt(Clareza));
    // Clareza is shown only in Portuguese, or when IndiceIdioma gives no index for the language,
    // because its other columns are null.
    lbl_Clareza->setVisible(IdiomaAtual == QLatin1String("P") || IndiceIdioma(IdiomaAtual) < 0);
    AplicaPosicoes(this, Posicoes(), IdiomaAtual);
    // The copies label reaches up to its list.
    lbl_QuantidadeCopias->resize(cb_QuantidadeCopias->x() - lbl_QuantidadeCopias->x() - 2,
                                 lbl_QuantidadeCopias->height());
    // The amount follows its currency label.
    edt_ValorRecibo->move(lbl_Moeda->x() + lbl_Moeda->width() + 2, edt_ValorRecibo->y());
    // The date row is rebuilt for each language, since the separators and the order of the lists
    // differ.
    dispoeLinhaData();
    ordemTabulacao();
}

void TfrmDadosRecibo::dispoeLinhaData()
{
    // Separators from an earlier layout are deleted first, so laying out again does not stack
    // labels.
    qDeleteAll(lbl_SeparadoresData);
    lbl_SeparadoresData.clear();
    // A text is a separator; a null text stands for the next list.
    struct Peca
    {
        QWidget *lista;
        const char *texto;
    };
    // Sets each language's order of lists and separators. Any language not listed uses the
    // Portuguese form: city, day de month de year.
    QList<Peca> linha;
    const QString &l = IdiomaAtual;
    if (l == QLatin1String("I"))
        linha = {{nullptr, ","}, {cb_Dia, nullptr}, {nullptr, ","}, {cb_Mes, nullptr}, {cb_Ano, nullptr}};
    else if (l == QLatin1String("E"))
        linha = {{nullptr, ","}, {cb_Mes, nullptr}, {cb_Dia, nullptr}, {nullptr, ","}, {cb_Ano, nullptr}};
    else if (l == QLatin1String("F"))
        linha = {{nullptr, "le"}, {cb_Dia, nullptr}, {nullptr, ","}, {cb_Mes, nullptr}, {cb_Ano, nullptr}};
    else if (l == QLatin1String("T"))
        linha = {{nullptr, ","}, {cb_Dia, nullptr}, {nullptr, " / "}, {cb_Mes, nullptr}, {nullptr, " / "},
                 {cb_Ano, nullptr}};
    else
        linha = {{nullptr, ","}, {cb_Dia, nullptr}, {nullptr, "de "}, {cb_Mes, nullptr}, {nullptr, "de "},
                 {cb_Ano, nullptr}};
    // Pieces run left to right from 4 pixels past the city field. With the design geometry x
    // starts at 16 + 250 + 4 = 270. A list moves x on by its width plus 6, and a separator by its
    // text width plus 2, plus 4.
    int x = edt_Cidade->x() + edt_Cidade->width() + 4;
    int n = 0;
    for (const Peca &p : linha) {
        if (p.lista) {
            p.lista->move(x, LinhaData);
            x += p.lista->width() + 6;
            continue;
        }
        auto *s = new QLabel(QString::fromUtf8(p.texto), this);
        s->setObjectName(QStringLiteral("lbl_SeparadorData%1").arg(++n));
        const int largura = s->fontMetrics().horizontalAdvance(s->text()) + 2;
        s->setGeometry(x, LinhaData + 3, largura, 18);
        // A child created after the window is shown stays hidden until shown explicitly.
        s->show();
        lbl_SeparadoresData << s;
        x += largura + 4;
    }
}

void TfrmDadosRecibo::ordemTabulacao()
{
    // In E and T the month list stands before the day in the date row, so Tab follows the same
    // order.
    const bool mesAntes = IdiomaAtual == QLatin1String("E") || IdiomaAtual == QLatin1String("T");
    const QList<QWidget *> ordem = {edt_ValorRecibo, edt_RecebemosDe, edt_ValorExtenso1, edt_ValorExtenso2,
                                    edt_ReferenteA, edt_Cidade, mesAntes ? cb_Mes : cb_Dia,
                                    mesAntes ? cb_Dia : cb_Mes, cb_Ano, edt_Emitente, cb_QuantidadeCopias};
    // Each field is chained to the next, which sets the whole Tab sequence.
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
}

// Pressing in the amount disables printing until the leave step has normalised the amount and
// enabled it again.
void TfrmDadosRecibo::edt_ValorReciboClick()
{
    sbt_ReciboImprimir->setEnabled(false);
}

void TfrmDadosRecibo::edt_ValorReciboExit()
{
    const DadosRecibo::SaidaValor s = DadosRecibo::SaiValor(edt_ValorRecibo->text(), IdiomaAtual);
    // On a blank amount, the focus is put back through a zero-time timer, after the current focus
    // change ends. Printing stays as it was.
    if (s.vazio) {
        QTimer::singleShot(0, edt_ValorRecibo, [this] { PassaParaCampo(edt_ValorRecibo); });
        return;
    }
    // Only the Portuguese leave step writes the words, replacing whatever was typed in both lines.
    if (s.temExtenso) {
        edt_ValorExtenso1->setText(s.extenso1);
        edt_ValorExtenso2->setText(s.extenso2);
    }
    edt_ValorRecibo->setText(s.valor);
    sbt_ReciboImprimir->setEnabled(true);
    // Told once the focus has moved on, so that the field it went to is
    // entered as always.
    if (s.foraDoExtenso)
        QTimer::singleShot(0, this, [] {
            CaixaMensagem(TituloMensagem(IdiomaAtual), AvisoForaDoExtenso(), TipoInformacao);
        });
}

bool TfrmDadosRecibo::sbt_ReciboImprimirClick()
{
    DadosRecibo::Dados d;
    d.valor = edt_ValorRecibo->text();
    d.recebemos = edt_RecebemosDe->text();
    d.extenso1 = edt_ValorExtenso1->text();
    d.extenso2 = edt_ValorExtenso2->text();
    d.referente = edt_ReferenteA->text();
    d.cidade = edt_Cidade->text();
    d.emitente = edt_Emitente->text();
    // Lists are zero-based. The year is read from its text, because the list holds years around
    // today's rather than starting at a fixed one.
    d.dia = cb_Dia->currentIndex() + 1;
    d.mes = cb_Mes->currentIndex() + 1;
    d.ano = cb_Ano->currentText().toInt();
    const DadosRecibo::Verificacao v = DadosRecibo::Verifica(d, IdiomaAtual);
    // The first failed check is shown and its field gets the focus; nothing is stored.
    if (!v.ok()) {
        CaixaMensagem(TituloMensagem(IdiomaAtual), v.mensagem, TipoInformacao);
        QWidget *foco = nullptr;
        switch (v.campo) {
        case DadosRecibo::Campo::Valor: foco = edt_ValorRecibo; break;
        case DadosRecibo::Campo::Extenso1: foco = edt_ValorExtenso1; break;
        case DadosRecibo::Campo::Recebemos: foco = edt_RecebemosDe; break;
        case DadosRecibo::Campo::Referente: foco = edt_ReferenteA; break;
        case DadosRecibo::Campo::Cidade: foco = edt_Cidade; break;
        case DadosRecibo::Campo::Nenhum: break;
        }
        if (foco)
            PassaParaCampo(foco);
        return false;
    }
    // The corrected day is written back to the list so the window shows what is stored. For
    // example, 31 with month index 3 (April) becomes 30.
    d.dia = DadosRecibo::DiaCorrigido(d.dia, d.mes, d.ano);
    cb_Dia->setCurrentIndex(d.dia - 1);
    const std::optional<qint64> numero = DadosRecibo::Grava(dmPrincipal, m_recibos, d, IdiomaAtual);
    if (!numero)
        return false; // told by the data module; the values stay for another try
    // Keeps the number of the receipt this window stored last.
    m_ultimoNumero = *numero;
    // The copies choice goes into the global QuantidadeCopiasRecibo before the report is built.
    QuantidadeCopiasRecibo = cb_QuantidadeCopias->currentText();
    // The busy cursor lasts for the rest of the method and is restored when espera goes out of
    // scope.
    const WaitCursor espera;
    // The report is built on the same receipts dataset, which Grava leaves on the stored row.
    TfrmRecibo recibo(dmPrincipal, m_recibos);
    MostraRelatorio(recibo.qrp_Recibo, this);
    return true;
}

void TfrmDadosRecibo::sbt_ReciboSairClick()
{
    // Leaving closes with Accepted; EmiteReciboRapido returns true whatever the result.
    done(QDialog::Accepted);
}

bool TfrmDadosRecibo::eventFilter(QObject *objeto, QEvent *evento)
{
    // Objects that are not widgets go straight to the base filter.
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // The issuer field is left out of the focus colour change.
        if (w != edt_Emitente)
            MudaCorEdit(w);
        break;
    case QEvent::FocusOut: {
        if (w != edt_Emitente)
            VoltaCorEdit(w);
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Focus lost to another window or to a popup, such as a list's drop-down, does not count
        // as leaving the amount. Switching windows therefore does not normalise a half-typed
        // amount.
        if (w == edt_ValorRecibo && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            edt_ValorReciboExit();
        break;
    }
    case QEvent::MouseButtonPress:
        if (w == edt_ValorRecibo)
            edt_ValorReciboClick();
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        // Enter moves to the next field everywhere but the copies list, and the key is consumed.
        // The amount's typed cap counts the selection as freed: with 12 characters and 3 selected,
        // a key is accepted.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && w != cb_QuantidadeCopias) {
            focusNextChild();
            return true;
        }
        // The amount takes up to 12 characters typed; the program's own
        // texts (the proposal, the normalised amount) may be longer.
        if (w == edt_ValorRecibo && !k->text().isEmpty() && k->text().at(0).isPrint()
            && edt_ValorRecibo->text().size() - edt_ValorRecibo->selectedText().size() >= DigitosValor)
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmDadosRecibo::closeEvent(QCloseEvent *event)
{
    // SaiPeloBotao is given the exit button and decides whether it takes the event. Only otherwise
    // does the base close run.
    if (!SaiPeloBotao(event, sbt_ReciboSair))
        QDialog::closeEvent(event);
}
