#pragma once

#include "core/idioma.h"
#include "entries/imagenslancamento.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TfrmMovimentoCadastra;

// The four pictures of an entry or a receipt: thumbnails, one large view
// with zoom and pan, and the tool bar to add, replace, delete, print and
// save a picture to a file. It works on the current row of the dataset its
// caller's kind binds (FormChamadorImagem).
class TfrmVinculaImagensLancamento : public QDialog
{
    Q_OBJECT

public:
    // Run on exit after a picture was stored or deleted, with the key of
    // the row (MOV_SEQUE or REC_SEQUEN): the caller reads its list again,
    // finds the row and selects it.
    using AtualizaChamador = std::function<void(qint64 chave)>;

    // The one way in for every caller: the caller's kind (FormChamadorImagem:
    // "frmMovimentoCadastra", "frmMovimentoConsultaPeriodo" or
    // "frmReciboConsulta"), the key of the row whose pictures are meant in
    // the dataset that kind binds (cds_MovimentoCadastra,
    // cds_MovimentoConsulta, cds_ReciboCadastro), and the caller's refresh.
    // The dataset is put on that row and the window shown modally, owned by
    // dono. False, showing nothing, when the dataset is not open or does not
    // hold the row.
    static bool VinculaImagens(QWidget *dono, const QString &formChamador, qint64 chave,
                               AtualizaChamador atualiza = {});
    // The entry form's opening, for TfrmMovimentoCadastra::DefineAberturaImagens:
    // the list's current entry; on exit after a change the list is read
    // again in its order and the entry selected.
    static void AbreDoCadastro(TfrmMovimentoCadastra *janela);

    // The file dialogs: salvar is false for the open dialog. Tests answer
    // them instead (no value: cancelled); an empty function shows them again.
    using EscolhaArquivo = std::function<std::optional<QString>(bool salvar)>;
    static void DefineEscolhaArquivo(EscolhaArquivo escolha);

    TfrmVinculaImagensLancamento(const QString &formChamador, QWidget *parent = nullptr);
    ~TfrmVinculaImagensLancamento() override;
    void defineAtualizacao(AtualizaChamador atualiza) { m_atualiza = std::move(atualiza); }

    // --- components -------------------------------------------------------------
    QToolButton *sbt_ImagemIncluir;
    QToolButton *sbt_ImagemAlterar;
    QToolButton *sbt_ImagemCancelar;
    QToolButton *sbt_ImagemExcluir;
    QToolButton *sbt_ImagemGravar;
    QToolButton *sbt_ImagemImprimir;
    QToolButton *sbt_ImagemRecuperar;
    QToolButton *bbt_ZoomMenos;
    QToolButton *bbt_TamanhoOriginal;
    QToolButton *bbt_ZoomMais;
    QToolButton *sbt_ImagemSair;
    QRadioButton *rb_Imagem1;
    QRadioButton *rb_Imagem2;
    QRadioButton *rb_Imagem3;
    QRadioButton *rb_Imagem4;
    QLabel *qr_Imagem1;
    QLabel *qr_Imagem2;
    QLabel *qr_Imagem3;
    QLabel *qr_Imagem4;
    QLabel *qr_Imagem5;   // the large view
    QGroupBox *gb_DescricaoLancamentoAtual;
    QLabel *lbl_MovimentoDescricao;
    QGroupBox *gb_ObservacaoImagem;
    QLineEdit *edt_ObservacaoImagem;
    QToolButton *bbt_DeslocamentoCimaMaximo;
    QToolButton *bbt_DeslocamentoCima;
    QToolButton *bbt_DeslocamentoBaixo;
    QToolButton *bbt_DeslocamentoBaixoMaximo;
    QToolButton *bbt_DeslocamentoEsquerdaMaximo;
    QToolButton *bbt_DeslocamentoEsquerda;
    QToolButton *bbt_DeslocamentoDireita;
    QToolButton *bbt_DeslocamentoDireitaMaximo;

    // --- handlers -----------------------------------------------------------------
    void FormShow();
    void rb_ImagemClick(int slot);
    void sbt_ImagemIncluirClick();
    void sbt_ImagemAlterarClick();
    void sbt_ImagemCancelarClick();
    void sbt_ImagemExcluirClick();
    void sbt_ImagemGravarClick();
    void sbt_ImagemImprimirClick();
    void sbt_ImagemRecuperarClick();
    void sbt_ImagemSairClick();
    void bbt_ZoomMaisClick();
    void bbt_ZoomMenosClick();
    void bbt_TamanhoOriginalClick();
    void bbt_DeslocamentoCimaClick();
    void bbt_DeslocamentoCimaMaximoClick();
    void bbt_DeslocamentoBaixoClick();
    void bbt_DeslocamentoBaixoMaximoClick();
    void bbt_DeslocamentoEsquerdaClick();
    void bbt_DeslocamentoEsquerdaMaximoClick();
    void bbt_DeslocamentoDireitaClick();
    void bbt_DeslocamentoDireitaMaximoClick();
    void StatusBotoes(const QString &codigo);
    void HabilitaRadioButton();

    // What the window holds.
    const ImagensLancamento::Vinculo &vinculo() const { return m_vinculo; }
    QImage imagemGrande() const { return m_grande; }
    QImage miniatura(int slot) const { return m_miniaturas[slot - 1]; }
    QRadioButton *seletor(int slot) const;
    QLabel *quadro(int slot) const;

    // Design places.
    static constexpr int LarguraJanela = 1017;
    static constexpr int AlturaJanela = 681;
    static constexpr int LarguraMiniatura = 140;
    static constexpr int AlturaPaisagem = 140;
    static constexpr int AlturaRetrato = 190;
    static constexpr int TopoVisor = 89;
    static constexpr int AlturaVisor = 536;
    static constexpr int EsquerdaPaisagem = 192;
    static constexpr int LarguraPaisagem = 641;
    static constexpr int EsquerdaRetrato = 315;
    static constexpr int LarguraRetrato = 400;

protected:
    // The title bar's close leaves as the exit button does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    // Esc does not close the window; it is left through Sair.
    void reject() override {}

private:
    void montaComponentes();
    void aplicaTextos();
    QString txt(const TextoIdiomas &t) const;
    void mensagem(const QString &texto);
    void RecuperaImagem(int slot);
    void DefineTamanhoImage(int slot, const QImage &imagem);
    void mostraGrande(const QImage &imagem, bool retrato);
    void posicaoPadrao(bool retrato);
    void limpaSlot(int slot);
    // The pan buttons of one axis: a step and a jump towards its start (up,
    // left) and towards its end (down, right).
    struct BotoesPan
    {
        QToolButton *inicio;
        QToolButton *inicioMaximo;
        QToolButton *fim;
        QToolButton *fimMaximo;

        void mostraInicio(bool mostra) const;
        void mostraFim(bool mostra) const;
        void mostra(bool mostra) const;
        // After a jump to the start or to the end.
        void noInicio() const;
        void noFim() const;
        // The view's new offset on the axis after a step of a tenth towards
        // the start, or towards the end (janela and imagem: the sizes on the
        // axis); the buttons follow.
        int passoInicio(int posicao) const;
        int passoFim(int posicao, int janela, int imagem) const;
    };
    BotoesPan panVertical() const;
    BotoesPan panHorizontal() const;
    void mostraPanVertical(bool mostra);
    void mostraPanHorizontal(bool mostra);
    void colocaPanVertical();
    void miniaturasAtras();
    void habilitaSeletores(bool todos);
    int slotAtual() const;
    QSize tamanhoJanela() const;

    ImagensLancamento::Vinculo m_vinculo;
    AtualizaChamador m_atualiza;
    bool m_mostrado = false;
    QImage m_miniaturas[4];
    QImage m_grande;
    // The file chosen in the open dialog, prepared for storing.
    QString m_arquivoEscolhido;
    std::optional<ImagensLancamento::ImagemPreparada> m_preparada;
};

// The image window's state for the run.
// The kind of the window that opened the image window.
extern QString FormChamadorImagem;
// Empty while browsing; "I" adding to an empty slot, "A" editing one.
extern QString ModoImagem;
// The selected slot, "1" to "4".
extern QString NumeroImagem;
// "S" once a picture was stored or deleted while the window was open.
extern QString AlterouImagens;
// The image window while it is open; null otherwise.
extern QPointer<TfrmVinculaImagensLancamento> frmVinculaImagensLancamento;
