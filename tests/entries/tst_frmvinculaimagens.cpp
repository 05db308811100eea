// The image window over the data module's datasets: the slot it opens on,
// add, edit, save, cancel and delete with what is stored, the exit
// questions and the caller's refresh, a chosen file that is no JPEG and a
// stored picture that does not decode, save to a file, print, zoom, the
// receipt binding and the entry form's opening.

#include "core/caixamensagem.h"
#include "core/previarelatorio.h"
#include "core/tiposmensagem.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/frmvinculaimagenslancamento.h"
#include "imagensteste.h"
#include "lancamentoteste.h"
#include "platform/clientdataset.h"
#include "platform/report/report.h"
#include "tests/support/savedialogscript.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ImagensTeste;

namespace {

// The file dialogs answered from a queue; an empty queue cancels.
struct Arquivos
{
    // Answers for the file dialogs, taken from the front one call at a time. A queued std::nullopt
    // cancels just as an empty queue does. The counters below count calls of each kind, whether
    // the call was answered or cancelled.
    QList<std::optional<QString>> fila;
    int abertos = 0;
    int salvos = 0;
    Arquivos()
    {
        // The hook is told whether the save dialog or the open dialog is being asked for.
        // somenteNota counts an open after Alterar, and salvaEmArquivo counts a save after
        // Recuperar. The lambda captures this, so it is only valid while this object lives.
        TfrmVinculaImagensLancamento::DefineEscolhaArquivo([this](bool salvar) -> std::optional<QString> {
            ++(salvar ? salvos : abertos);
            return fila.isEmpty() ? std::nullopt : fila.takeFirst();
        });
    }
    // Installing an empty function takes the hook out. Without this, the next test would call a
    // lambda whose captured object is gone.
    ~Arquivos() { TfrmVinculaImagensLancamento::DefineEscolhaArquivo({}); }
};

// Gathers the test database, a temporary folder for chosen files, the scripted message box and the
// dialog queue. Members are destroyed in reverse order, so the dialog hook is taken out before the
// database helper goes.
struct Imagens
{
    LancamentoTeste t;
    QTemporaryDir pasta;
    CaixaMensagemRoteirizada caixa;
    Arquivos arquivos;

    bool cria() { return t.cria(); }

    // Slot pictures of entry 2 of account 5, by the second connection.
    bool imagens(const QList<QByteArray> &fotos, const QStringList &notas = {})
    {
        // Two entries on account 5 are made: sequence 1 "OUTRO" and sequence 2 "FOTOS". Only entry
        // 2 gets pictures, so the window has to pick the right row and not just the first one.
        if (!t.lancamento(1, 5, -3, QStringLiteral("OUTRO")) || !t.lancamento(2, 5, -2, QStringLiteral("FOTOS")))
            return false;
        // Position i in the list fills slot i+1. For example, {{}, {}, retrato} writes only
        // MOV_IMAGEM3 and MOV_OBSIMG3. A null QByteArray skips its slot, so that column is left as
        // the entry was created.
        for (int i = 0; i < fotos.size(); ++i) {
            if (fotos[i].isNull())
                continue;
            // notas.value(i) gives a default QString when the notes list is shorter than the
            // pictures list, so a picture never reads past the end of the notes.
            if (!t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM%1 = ?, MOV_OBSIMG%1 = ? where MOV_SEQUE = 2")
                                 .arg(i + 1),
                             {fotos[i], notas.value(i)}))
                return false;
        }
        // Called only after every update, so the list the window reads already holds the pictures
        // that were written.
        return t.abreListaNoLancamento2();
    }

    // Writes the bytes into the temporary folder and returns the full path, ready to be pushed
    // onto the dialog queue.
    QString arquivo(const QString &nome, const QByteArray &bytes)
    {
        const QString caminho = pasta.filePath(nome);
        grava(caminho, bytes);
        return caminho;
    }

    // Picture and note of a slot of an entry as stored.
    std::pair<QVariant, QVariant> armazenado(int slot, int sequencia = 2)
    {
        // Reads through the other connection, so only what the window has actually written to the
        // database shows up here. On any failure it returns a pair of invalid QVariants, which
        // compare as empty bytes or as null.
        QSqlQuery q(t.m.outra());
        if (!q.exec(QStringLiteral("select MOV_IMAGEM%1, MOV_OBSIMG%1 from MOVIMENTO where MOV_SEQUE = %2")
                        .arg(slot)
                        .arg(sequencia))
            || !q.next())
            return {};
        return {q.value(0), q.value(1)};
    }

    // The texts of the messages the scripted box was asked to show, in order.
    QStringList textos() const
    {
        return caixa.textos();
    }
};

// Opens the window for a given caller name and counts the refresh calls it makes back to that
// caller, keeping the last key it passed.
struct Janela
{
    QPointer<TfrmVinculaImagensLancamento> f;
    int atualizacoes = 0;
    qint64 chave = 0;
    explicit Janela(const QString &chamador = QStringLiteral("frmMovimentoCadastra"))
    {
        f = new TfrmVinculaImagensLancamento(chamador);
        // The tests expect key 2 here, the sequence of the entry that holds the pictures.
        f->defineAtualizacao([this](qint64 c) { ++atualizacoes; chave = c; });
        f->show();
    }
    // QPointer turns null if the window is destroyed some other way, and deleting a null pointer
    // does nothing.
    ~Janela() { delete f.data(); }
    TfrmVinculaImagensLancamento *operator->() const { return f; }
};

// A label counts as showing a picture only when it holds a non-null pixmap. Bytes that do not
// decode leave it empty.
bool mostraFoto(QLabel *l)
{
    return !l->pixmap().isNull();
}

} // namespace

class TestFrmVinculaImagens : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before each test function. These globals outlive a single window, so they
    // are reset here: Portuguese, and no caller recorded.
    void init()
    {
        IdiomaAtual = QStringLiteral("P");
        FormChamadorImagem.clear();
    }

    // Columns: the slots' contents, the slot expected to be selected on opening, whether that slot
    // holds a picture, and the expected thumbnail heights for slots 1 to 4. A portrait picture
    // makes its thumbnail 190 tall, while a landscape picture or an empty slot gives 140. In
    // "fotos 2 and 4", slot 2 is landscape 200x100 and gives 140, slot 4 is portrait 100x200 and
    // gives 190, and the window opens on slot 2 because it is the first filled one.
    void abreNoPrimeiroPreenchido_data()
    {
        QTest::addColumn<QList<QByteArray>>("fotos");
        QTest::addColumn<int>("selecionado");
        QTest::addColumn<bool>("cheio");
        QTest::addColumn<QList<int>>("alturas");
        const QByteArray paisagem = jpeg(200, 100);
        const QByteArray retrato = jpeg(100, 200);
        QTest::newRow("none") << QList<QByteArray>{} << 1 << false << QList<int>{140, 140, 140, 140};
        QTest::newRow("slot 3 only") << QList<QByteArray>{{}, {}, retrato} << 3 << true
                                     << QList<int>{140, 140, 190, 140};
        QTest::newRow("fotos 2 and 4") << QList<QByteArray>{{}, paisagem, {}, retrato} << 2 << true
                                       << QList<int>{140, 140, 140, 190};
    }

    void abreNoPrimeiroPreenchido()
    {
        QFETCH(QList<QByteArray>, fotos);
        QFETCH(int, selecionado);
        QFETCH(bool, cheio);
        QFETCH(QList<int>, alturas);
        Imagens i;
        QVERIFY(i.cria());
        // Notes are written only where a picture is, so "NOTA %1" at the end matches the selected
        // slot in both filled rows, slot 2 and slot 3.
        QVERIFY(i.imagens(fotos, {QString(), QStringLiteral("NOTA 2"), QStringLiteral("NOTA 3")}));
        Janela j;
        // NumeroImagem holds the selected slot as text. AlterouImagens stays "N" until something
        // is written. ModoImagem is empty while no add or edit is in progress.
        QCOMPARE(NumeroImagem, QString::number(selecionado));
        QCOMPARE(AlterouImagens, QStringLiteral("N"));
        QVERIFY(ModoImagem.isEmpty());
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(j->seletor(n)->isChecked(), n == selecionado);
            // Every selector is enabled while nothing is being edited.
            QVERIFY(j->seletor(n)->isEnabled());
            QCOMPARE(j->quadro(n)->height(), alturas[n - 1]);
            QCOMPARE(mostraFoto(j->quadro(n)), !fotos.value(n - 1).isNull());
        }
        QCOMPARE(j->lbl_MovimentoDescricao->text(), QStringLiteral("FOTOS"));
        // Incluir is for an empty slot only. Alterar, Excluir, Imprimir and Recuperar are for a
        // filled one. Gravar and Cancelar wait for an add or edit.
        QCOMPARE(j->sbt_ImagemIncluir->isEnabled(), !cheio);
        QCOMPARE(j->sbt_ImagemAlterar->isEnabled(), cheio);
        QCOMPARE(j->sbt_ImagemExcluir->isEnabled(), cheio);
        QCOMPARE(j->sbt_ImagemImprimir->isEnabled(), cheio);
        QCOMPARE(j->sbt_ImagemRecuperar->isEnabled(), cheio);
        QVERIFY(!j->sbt_ImagemGravar->isEnabled());
        QVERIFY(!j->sbt_ImagemCancelar->isEnabled());
        QCOMPARE(j->bbt_ZoomMais->isVisible(), cheio);
        QVERIFY(!j->edt_ObservacaoImagem->isEnabled());
        QCOMPARE(mostraFoto(j->qr_Imagem5), cheio);
        if (cheio) {
            // The expected thumbnail height tells portrait from landscape. Both placements start
            // at top 89 and are 536 tall. Portrait is 400 wide at x 315, and landscape is 641 wide
            // at x 192.
            const bool retrato = alturas[selecionado - 1] == 190;
            QCOMPARE(j->qr_Imagem5->geometry(), retrato ? QRect(315, 89, 400, 536) : QRect(192, 89, 641, 536));
            QCOMPARE(j->edt_ObservacaoImagem->text(), QStringLiteral("NOTA %1").arg(selecionado));
        }
        // Another slot chosen by hand.
        j->rb_ImagemClick(1);
        // Slot 1 is empty in every row, so choosing it by hand clears the large view and the note,
        // turns Incluir on and hides the zoom.
        QCOMPARE(NumeroImagem, QStringLiteral("1"));
        QVERIFY(!mostraFoto(j->qr_Imagem5));
        QVERIFY(j->sbt_ImagemIncluir->isEnabled());
        QVERIFY(!j->bbt_ZoomMais->isVisible());
        QVERIFY(j->edt_ObservacaoImagem->text().isEmpty());
    }

    void incluiEGrava()
    {
        Imagens i;
        QVERIFY(i.cria());
        QVERIFY(i.imagens({}));
        Janela j;
        // A 4000x3000 file is queued. Incluir opens the dialog and takes it.
        i.arquivos.fila << i.arquivo(QStringLiteral("grande.jpg"), jpeg(4000, 3000));
        j->sbt_ImagemIncluirClick();
        // Add mode "I" locks the other three selectors, so the slot cannot change between choosing
        // a file and saving it.
        QCOMPARE(ModoImagem, QStringLiteral("I"));
        QVERIFY(j->sbt_ImagemGravar->isEnabled());
        QVERIFY(j->sbt_ImagemCancelar->isEnabled());
        QVERIFY(j->edt_ObservacaoImagem->isEnabled());
        for (int n = 2; n <= 4; ++n)
            QVERIFY(!j->seletor(n)->isEnabled());
        // The longest side is brought down to 1300 and the aspect is kept: 3000 * 1300 / 4000 =
        // 975.
        QCOMPARE(j->imagemGrande().size(), QSize(1300, 975));
        j->edt_ObservacaoImagem->setText(QStringLiteral("NOTA FISCAL"));
        j->sbt_ImagemGravarClick();
        const auto [foto, nota] = i.armazenado(1);
        // The stored bytes decode at the reduced size, so the reduced picture is saved and not the
        // chosen file.
        QCOMPARE(tamanho(foto.toByteArray()), QSize(1300, 975));
        QCOMPARE(nota.toString(), QStringLiteral("NOTA FISCAL"));
        // After the save the window is back to browsing: mode cleared, the note locked, the
        // buttons for a filled slot on, and every selector free again.
        QCOMPARE(AlterouImagens, QStringLiteral("S"));
        QVERIFY(ModoImagem.isEmpty());
        QVERIFY(!j->sbt_ImagemGravar->isEnabled());
        QVERIFY(j->sbt_ImagemAlterar->isEnabled());
        QVERIFY(j->sbt_ImagemImprimir->isEnabled());
        QVERIFY(!j->edt_ObservacaoImagem->isEnabled());
        for (int n = 1; n <= 4; ++n)
            QVERIFY(j->seletor(n)->isEnabled());
        // Nothing was written beside the chosen file.
        QCOMPARE(QDir(i.pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("grande.jpg")});
        // A portrait picture in slot 2: tall thumbnail, portrait placement.
        j->rb_ImagemClick(2);
        // 300x500 is within 1300 on both sides. The test below expects the file's own bytes to be
        // stored unchanged.
        i.arquivos.fila << i.arquivo(QStringLiteral("alta.jpg"), jpeg(300, 500));
        j->sbt_ImagemIncluirClick();
        // The thumbnail and the large view take the portrait layout as soon as the file is chosen,
        // before it is saved.
        QCOMPARE(j->qr_Imagem2->height(), 190);
        QCOMPARE(j->qr_Imagem5->geometry(), QRect(315, 89, 400, 536));
        j->sbt_ImagemGravarClick();
        QCOMPARE(i.armazenado(2).first.toByteArray(), le(i.pasta.filePath(QStringLiteral("alta.jpg"))));
    }

    // A picture of 8000 by 8000 pixels is taken, stored at 1300 by 1300.
    void fotoMuitoGrandeReduzida()
    {
        // 8000 * 8000 is 64 million pixels, under the 100 million allowed by the messages in
        // arquivoInvalido. No message is shown, and the longest side is cut to 1300 like any other
        // large picture.
        Imagens i;
        QVERIFY(i.cria());
        QVERIFY(i.imagens({}));
        Janela j;
        i.arquivos.fila << i.arquivo(QStringLiteral("enorme.jpg"), jpeg(8000, 8000));
        j->sbt_ImagemIncluirClick();
        QVERIFY(i.textos().isEmpty());
        QVERIFY(j->sbt_ImagemGravar->isEnabled());
        QCOMPARE(j->imagemGrande().size(), QSize(1300, 1300));
        j->sbt_ImagemGravarClick();
        QCOMPARE(tamanho(i.armazenado(1).first.toByteArray()), QSize(1300, 1300));
    }

    void somenteNota()
    {
        // Alterar with an empty queue, shown below, cancels the dialog but still enters edit mode.
        // Only the note can then change.
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(200, 150);
        QVERIFY(i.imagens({foto}, {QStringLiteral("ANTIGA")}));
        Janela j;
        // While editing, Excluir and Imprimir are off. The stored picture stays in the thumbnail.
        j->sbt_ImagemAlterarClick();   // the dialog is cancelled
        QCOMPARE(i.arquivos.abertos, 1);
        QCOMPARE(ModoImagem, QStringLiteral("A"));
        QVERIFY(j->sbt_ImagemGravar->isEnabled());
        QVERIFY(!j->sbt_ImagemExcluir->isEnabled());
        QVERIFY(!j->sbt_ImagemImprimir->isEnabled());
        QVERIFY(j->edt_ObservacaoImagem->isEnabled());
        QVERIFY(mostraFoto(j->qr_Imagem1));
        j->edt_ObservacaoImagem->setText(QStringLiteral("NOVA"));
        j->sbt_ImagemGravarClick();
        const auto [armazenada, nota] = i.armazenado(1);
        // The picture bytes come back identical, so saving a note alone leaves the picture column
        // as it was.
        QCOMPARE(armazenada.toByteArray(), foto);
        QCOMPARE(nota.toString(), QStringLiteral("NOVA"));
        QVERIFY(mostraFoto(j->qr_Imagem1));
        QVERIFY(j->sbt_ImagemExcluir->isEnabled());
    }

    // Each row sets a language code, the chosen file's bytes, whether an existing picture is being
    // edited, and the exact message expected. Lines within a message are split by \r.
    void arquivoInvalido_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("text, add, P") << "P" << QByteArray("not a picture") << false << "Arquivo Inválido";
        // A well-formed PNG is refused in the same way as plain text.
        QTest::newRow("png, add, I") << "I" << png(20, 20) << false << "Invalid File";
        // A header that claims more pixels than a picture may have is told
        // as too large, with its size.
        QTest::newRow("huge, edit, E") << "E" << jpegGigante() << true
                                       << "Imagen Demasiado Grande\r20000 x 20000 píxeles\r(máximo de 100 millones de píxeles)";
        QTest::newRow("huge, add, P") << "P" << jpegGigante() << false
                                      << "Imagem Muito Grande\r20000 x 20000 pixels\r(máximo de 100 milhões de pixels)";
        QTest::newRow("huge, add, I") << "I" << jpegGigante() << false
                                      << "Picture Too Large\r20000 x 20000 pixels\r(at most 100 million pixels)";
        QTest::newRow("text, edit, F") << "F" << QByteArray("x") << true << "Fichier Non Valide";
        QTest::newRow("png, add, T") << "T" << png(5, 5) << false << "File Non Valido";
    }

    void arquivoInvalido()
    {
        QFETCH(QString, idioma);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, editando);
        QFETCH(QString, mensagem);
        IdiomaAtual = idioma;
        Imagens i;
        QVERIFY(i.cria());
        // Set both before and after cria(). The window reads the value in place when it is built
        // later.
        IdiomaAtual = idioma;
        const QByteArray foto = jpeg(80, 60);
        QVERIFY(i.imagens({editando ? foto : QByteArray()}));
        Janela j;
        i.arquivos.fila << i.arquivo(QStringLiteral("ruim.jpg"), bytes);
        if (editando)
            j->sbt_ImagemAlterarClick();
        else
            j->sbt_ImagemIncluirClick();
        // Exactly one message is shown, as information and not as a question.
        QCOMPARE(i.textos(), QStringList{mensagem});
        QCOMPARE(i.caixa.chamadas().first().tipo, TipoInformacao);
        // Nothing changes: in add mode there is nothing to save, in edit
        // mode only the note could be saved and the picture stays.
        QCOMPARE(j->sbt_ImagemGravar->isEnabled(), editando);
        QCOMPARE(mostraFoto(j->qr_Imagem1), editando);
        QCOMPARE(mostraFoto(j->qr_Imagem5), editando);
        // Calling the slot directly runs it even when the button is disabled. In add mode it must
        // store nothing, and in edit mode the stored picture must survive.
        j->sbt_ImagemGravarClick();
        QCOMPARE(i.armazenado(1).first.toByteArray(), editando ? foto : QByteArray());
    }

    void armazenadaQuebrada()
    {
        Imagens i;
        QVERIFY(i.cria());
        // Slots 1 and 2 hold bytes that are no picture, each with a note.
        QVERIFY(i.imagens({QByteArray("jpeg"), QByteArray("lixo")}, {QStringLiteral("A"), QStringLiteral("B")}));
        Janela j;
        // Opens on the first slot that holds bytes, with nothing to show.
        QCOMPARE(NumeroImagem, QStringLiteral("1"));
        QVERIFY(!mostraFoto(j->qr_Imagem1));
        QVERIFY(!mostraFoto(j->qr_Imagem5));
        // A slot holding bytes counts as filled for Alterar and Excluir, even though nothing
        // decodes. Print, save-to-file and zoom need a decoded picture, so they stay off.
        QVERIFY(j->sbt_ImagemAlterar->isEnabled());
        QVERIFY(j->sbt_ImagemExcluir->isEnabled());
        QVERIFY(!j->sbt_ImagemIncluir->isEnabled());
        QVERIFY(!j->sbt_ImagemImprimir->isEnabled());
        QVERIFY(!j->sbt_ImagemRecuperar->isEnabled());
        QVERIFY(!j->bbt_ZoomMais->isVisible());
        // Replaced...
        i.arquivos.fila << i.arquivo(QStringLiteral("boa.jpg"), jpeg(90, 60));
        j->sbt_ImagemAlterarClick();
        // A good file chosen through Alterar replaces the broken bytes. Once saved, it shows and
        // can be printed.
        j->sbt_ImagemGravarClick();
        QCOMPARE(i.armazenado(1).first.toByteArray(), le(i.pasta.filePath(QStringLiteral("boa.jpg"))));
        QVERIFY(mostraFoto(j->qr_Imagem1));
        QVERIFY(j->sbt_ImagemImprimir->isEnabled());
        // ... or deleted.
        j->rb_ImagemClick(2);
        // The next question is answered Sim, so the delete of slot 2's broken bytes goes ahead.
        i.caixa.responde(RespostaSim);
        j->sbt_ImagemExcluirClick();
        QVERIFY(i.armazenado(2).first.isNull());
        QVERIFY(j->sbt_ImagemIncluir->isEnabled());
    }

    void exclusao()
    {
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(100, 200);
        QVERIFY(i.imagens({{}, {}, foto}, {{}, {}, QStringLiteral("NOTA")}));
        Janela j;
        // The first question is answered Não. The picture, its note and the changed flag must all
        // stay as they were.
        i.caixa.responde(RespostaNao);
        j->sbt_ImagemExcluirClick();
        QCOMPARE(i.caixa.chamadas().size(), 1);
        // The question names the slot number. Its type is a question, so a refusal is possible.
        QCOMPARE(i.caixa.chamadas().first().texto, QStringLiteral("Confirma a Exclusão\rImagem 3 ?"));
        QCOMPARE(i.caixa.chamadas().first().tipo, TipoPergunta);
        QCOMPARE(i.armazenado(3).first.toByteArray(), foto);
        QCOMPARE(AlterouImagens, QStringLiteral("N"));
        i.caixa.responde(RespostaSim);
        j->sbt_ImagemExcluirClick();
        // Sim clears both the picture and the note of slot 3.
        QVERIFY(i.armazenado(3).first.isNull());
        QVERIFY(i.armazenado(3).second.isNull());
        QCOMPARE(AlterouImagens, QStringLiteral("S"));
        // The empty slot drops back to the 140 thumbnail. The large view returns to the landscape
        // placement even though it shows nothing.
        QCOMPARE(j->qr_Imagem3->height(), 140);
        QVERIFY(!mostraFoto(j->qr_Imagem3));
        QVERIFY(!mostraFoto(j->qr_Imagem5));
        QCOMPARE(j->qr_Imagem5->geometry(), QRect(192, 89, 641, 536));
        QVERIFY(j->edt_ObservacaoImagem->text().isEmpty());
        QVERIFY(j->sbt_ImagemIncluir->isEnabled());
        QVERIFY(!j->sbt_ImagemExcluir->isEnabled());
        // A change was written, so Sair calls the caller back once with the entry's key.
        j->sbt_ImagemSairClick();
        QCOMPARE(j.atualizacoes, 1);
        QCOMPARE(j.chave, 2);
    }

    void perguntasDeSaida_data()
    {
        // Rows: what is done before Sair, the answer queued (0 for none), whether the save
        // question appears, whether the new file gets stored, and how many refresh calls are
        // expected.
        QTest::addColumn<QString>("passo");       // what is done before Sair
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("gravada");
        QTest::addColumn<int>("atualizacoes");
        QTest::newRow("file chosen, Não") << "arquivo" << int(RespostaNao) << true << false << 0;
        QTest::newRow("file chosen, Sim") << "arquivo" << int(RespostaSim) << true << true << 1;
        // Alterar with the dialog cancelled and the note unchanged leaves nothing to save, so no
        // question is asked.
        QTest::newRow("edit, dialog cancelled, same note") << "alterar" << 0 << false << false << 0;
        // A changed note alone is enough for the question. Sim writes it.
        QTest::newRow("edit, note changed, Sim") << "nota" << int(RespostaSim) << true << true << 1;
        QTest::newRow("nothing") << "" << 0 << false << false << 0;
    }

    void perguntasDeSaida()
    {
        QFETCH(QString, passo);
        QFETCH(int, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, gravada);
        QFETCH(int, atualizacoes);
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(60, 40);
        QVERIFY(i.imagens({foto}, {QStringLiteral("NOTA")}));
        Janela j;
        if (passo == QLatin1String("arquivo")) {
            j->rb_ImagemClick(2);
            i.arquivos.fila << i.arquivo(QStringLiteral("nova.jpg"), jpeg(70, 50));
            j->sbt_ImagemIncluirClick();
        } else if (passo == QLatin1String("alterar")) {
            j->sbt_ImagemAlterarClick();
        } else if (passo == QLatin1String("nota")) {
            j->sbt_ImagemAlterarClick();
            j->edt_ObservacaoImagem->setText(QStringLiteral("OUTRA"));
        }
        // An answer is queued only for rows that expect the question.
        if (resposta)
            i.caixa.responde(resposta);
        j->sbt_ImagemSairClick();
        QCOMPARE(i.textos(), pergunta ? QStringList{QStringLiteral("Houve Mudança\rDeseja Gravar ?")} : QStringList{});
        if (pergunta)
            QCOMPARE(i.caixa.chamadas().first().tipo, TipoPergunta);
        if (passo == QLatin1String("arquivo"))
            QCOMPARE(i.armazenado(2).first.isNull(), !gravada);
        if (passo == QLatin1String("nota"))
            QCOMPARE(i.armazenado(1).second.toString(), QStringLiteral("OUTRA"));
        // Slot 1's picture is untouched in every row, including the one that answers Não.
        QCOMPARE(i.armazenado(1).first.toByteArray(), foto);
        QCOMPARE(j.atualizacoes, atualizacoes);
        // The window closes as accepted whatever the answer was.
        QCOMPARE(j->result(), int(QDialog::Accepted));
    }

    void cancelarNaoEsqueceGravacao()
    {
        // A save, then an add given up: the caller must still read its list
        // again, or its picture mark would be stale.
        Imagens i;
        // One picture is saved in slot 1. Then an add in slot 2 is given up with Cancelar.
        QVERIFY(i.cria());
        QVERIFY(i.imagens({}));
        Janela j;
        i.arquivos.fila << i.arquivo(QStringLiteral("a.jpg"), jpeg(50, 50));
        j->sbt_ImagemIncluirClick();
        j->sbt_ImagemGravarClick();
        j->rb_ImagemClick(2);
        i.arquivos.fila << i.arquivo(QStringLiteral("b.jpg"), jpeg(50, 50));
        j->sbt_ImagemIncluirClick();
        // The chosen file already shows in the thumbnail before anything is saved. Cancelar must
        // take it away and restore the 140 height.
        QVERIFY(mostraFoto(j->qr_Imagem2));
        j->sbt_ImagemCancelarClick();
        QVERIFY(!mostraFoto(j->qr_Imagem2));
        QCOMPARE(j->qr_Imagem2->height(), 140);
        QVERIFY(!mostraFoto(j->qr_Imagem5));
        QVERIFY(ModoImagem.isEmpty());
        QVERIFY(!j->sbt_ImagemGravar->isEnabled());
        QVERIFY(!j->sbt_ImagemCancelar->isEnabled());
        for (int n = 1; n <= 4; ++n)
            QVERIFY(j->seletor(n)->isEnabled());
        // Nothing is written for slot 2.
        QVERIFY(i.armazenado(2).first.isNull());
        j->sbt_ImagemSairClick();
        // Nothing is pending at Sair, so no question is asked. The earlier save still makes the
        // window call the caller once.
        QVERIFY(i.textos().isEmpty());
        QCOMPARE(j.atualizacoes, 1);
    }

    void segundaEscolhaCancelada_data()
    {
        QTest::addColumn<bool>("editando");
        QTest::newRow("adding") << false;
        QTest::newRow("editing") << true;
    }

    void segundaEscolhaCancelada()
    {
        // A file chosen, then the dialog opened again and cancelled: what
        // shows is what would be saved.
        QFETCH(bool, editando);
        // Rows: adding to an empty slot, or editing a stored 60x40 picture.
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(60, 40);
        QVERIFY(i.imagens({editando ? foto : QByteArray()}, {QStringLiteral("NOTA")}));
        Janela j;
        i.arquivos.fila << i.arquivo(QStringLiteral("alta.jpg"), jpeg(40, 80));
        if (editando)
            j->sbt_ImagemAlterarClick();
        else
            j->sbt_ImagemIncluirClick();
        // The 40x80 file from the first dialog is what the large view holds now.
        QCOMPARE(j->imagemGrande().size(), QSize(40, 80));
        // The second dialog gets an empty queue. In edit mode it is reached through Incluir as
        // well.
        j->sbt_ImagemIncluirClick();   // cancelled this time
        // After the cancel, the edit keeps the stored 60x40 picture and its Gravar. The add falls
        // back to nothing to save and an empty 0x0 view.
        QCOMPARE(j->sbt_ImagemGravar->isEnabled(), editando);
        QCOMPARE(mostraFoto(j->qr_Imagem1), editando);
        QCOMPARE(j->imagemGrande().size(), editando ? QSize(60, 40) : QSize(0, 0));
        QCOMPARE(j->qr_Imagem1->height(), 140);
        // What shows matches what is stored, so Sair asks nothing, and the stored bytes are
        // unchanged.
        j->sbt_ImagemSairClick();
        QVERIFY(i.textos().isEmpty());
        QCOMPARE(i.armazenado(1).first.toByteArray(), editando ? foto : QByteArray());
    }

    void cancelarEdicaoVoltaAoArmazenado()
    {
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(60, 40);
        QVERIFY(i.imagens({foto}, {QStringLiteral("NOTA")}));
        Janela j;
        // A new 40x80 picture and a new note are chosen. Cancelar must undo both.
        i.arquivos.fila << i.arquivo(QStringLiteral("outra.jpg"), jpeg(40, 80));
        j->sbt_ImagemAlterarClick();
        QCOMPARE(j->imagemGrande().size(), QSize(40, 80));
        j->edt_ObservacaoImagem->setText(QStringLiteral("MUDOU"));
        j->sbt_ImagemCancelarClick();
        // The stored 60x40 picture, its landscape thumbnail height and the stored note come back,
        // with the buttons for a filled slot.
        QCOMPARE(j->imagemGrande().size(), QSize(60, 40));
        QCOMPARE(j->qr_Imagem1->height(), 140);
        QCOMPARE(j->edt_ObservacaoImagem->text(), QStringLiteral("NOTA"));
        QVERIFY(j->sbt_ImagemExcluir->isEnabled());
        QVERIFY(j->sbt_ImagemImprimir->isEnabled());
        QVERIFY(j->sbt_ImagemRecuperar->isEnabled());
        QCOMPARE(i.armazenado(1).first.toByteArray(), foto);
    }

    void gravacaoRecusadaMostraArmazenado()
    {
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(60, 40);
        // A check constraint is added so that one specific note is refused by the database. The
        // save of that note then fails on the server.
        QVERIFY(i.t.m.executa(QStringLiteral("alter table MOVIMENTO add constraint CK_TESTE_NOTA "
                                             "check (MOV_OBSIMG1 is null or MOV_OBSIMG1 <> 'PROIBIDA')")));
        QVERIFY(i.imagens({foto}, {QStringLiteral("NOTA")}));
        Janela j;
        i.arquivos.fila << i.arquivo(QStringLiteral("outra.jpg"), jpeg(40, 80));
        j->sbt_ImagemAlterarClick();
        j->edt_ObservacaoImagem->setText(QStringLiteral("PROIBIDA"));
        // This save fails because of the constraint, after the picture and note were changed.
        j->sbt_ImagemGravarClick();
        // Told through the data module, in the language, with the reason.
        QCOMPARE(i.t.m.mensagens.size(), 1);
        QVERIFY(i.t.m.mensagens.first().texto.contains(QStringLiteral("CK_TESTE_NOTA")));
        // The window shows the stored state again, not the refused edit, and the changed flag
        // stays "N".
        QCOMPARE(j->imagemGrande().size(), QSize(60, 40));
        QCOMPARE(j->qr_Imagem1->height(), 140);
        QCOMPARE(j->edt_ObservacaoImagem->text(), QStringLiteral("NOTA"));
        QCOMPARE(AlterouImagens, QStringLiteral("N"));
        // A refused delete alike: another program removed the entry.
        QVERIFY(i.t.m.executa(QStringLiteral("delete from MOVIMENTO where MOV_SEQUE = 2")));
        // Entry 2 was deleted through the other connection just above. The delete below then finds
        // no row, and the error says so.
        i.caixa.responde(RespostaSim);
        j->sbt_ImagemExcluirClick();
        QCOMPARE(i.t.m.mensagens.size(), 2);
        QVERIFY(i.t.m.mensagens.last().texto.contains(QStringLiteral("not found")));
        // What is stored now: nothing.
        QVERIFY(!mostraFoto(j->qr_Imagem1));
        // The window then shows what is stored, which is nothing. The slot is treated as empty and
        // can be added to again.
        QVERIFY(j->sbt_ImagemIncluir->isEnabled());
    }

    void salvaEmArquivo()
    {
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(60, 40);
        QVERIFY(i.imagens({foto}));
        Janela j;
        // A folder named album.jpg is made, so the ".jpg" in a folder name can be told apart from
        // the one in the file name.
        const QString pasta = i.pasta.filePath(QStringLiteral("album.jpg"));
        QVERIFY(QDir().mkpath(pasta));
        // The first save dialog gets an empty queue and cancels. Nothing is written, but the call
        // is counted.
        j->sbt_ImagemRecuperarClick();   // cancelled: nothing
        QCOMPARE(i.arquivos.salvos, 1);
        // The name "photo.JPG.bak" is written as "photo.bak.jpg". The ".JPG" inside the name is
        // dropped and ".jpg" is put at the end. No other file appears in the folder.
        i.arquivos.fila << pasta + QStringLiteral("/photo.JPG.bak");
        j->sbt_ImagemRecuperarClick();
        QCOMPARE(le(pasta + QStringLiteral("/photo.bak.jpg")), foto);
        QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("photo.bak.jpg")});
        QVERIFY(i.textos().isEmpty());
        // A folder that is not there: the message and the system's reason.
        i.arquivos.fila << i.pasta.filePath(QStringLiteral("nao/existe"));
        j->sbt_ImagemRecuperarClick();
        QCOMPARE(i.textos().size(), 1);
        QVERIFY(i.textos().first().startsWith(
            QStringLiteral("É necessário\rprivilégios de Administrador\rpara recuperar imagem.\r")));
        // The message is longer than its fixed opening lines, so the system's reason follows it.
        QVERIFY(i.textos().first().size() > 70);
    }

    void salvaEmArquivoPerguntaPeloJpg_data()
    {
        QTest::addColumn<QStringList>("existentes");
        QTest::addColumn<QString>("resposta");   // S (Sim), N (Não) or none
        QTest::addColumn<QStringList>("perguntas"); // the file each question names
        QTest::addColumn<bool>("gravado");
        // The typed name is MOVIMENTOCAIXA.FDB, and the file written is that name with ".jpg"
        // added.
        const QString banco = QStringLiteral("MOVIMENTOCAIXA.FDB");
        const QString jpg = QStringLiteral("MOVIMENTOCAIXA.FDB.jpg");
        QTest::newRow("only the chosen name stands: no question")
            << QStringList{banco} << QString() << QStringList() << true;
        QTest::newRow("its jpg stands: Sim") << QStringList{banco, jpg} << QStringLiteral("S") << QStringList{jpg}
                                             << true;
        QTest::newRow("its jpg stands: Não") << QStringList{banco, jpg} << QStringLiteral("N") << QStringList{jpg}
                                             << false;
    }

    // The save dialog asks about the ".jpg" it writes, not about the name
    // typed, which stays as it was.
    void salvaEmArquivoPerguntaPeloJpg()
    {
        QFETCH(QStringList, existentes);
        QFETCH(QString, resposta);
        QFETCH(QStringList, perguntas);
        QFETCH(bool, gravado);
        Imagens i;
        QVERIFY(i.cria());
        const QByteArray foto = jpeg(60, 40);
        QVERIFY(i.imagens({foto}));
        Janela j;
        // The real dialog, not the queue.
        TfrmVinculaImagensLancamento::DefineEscolhaArquivo({});
        // The clear just above makes the window show the real dialog. Each file listed in the row
        // is made beforehand with the bytes "antes".
        const QByteArray antes("antes");
        for (const QString &nome : existentes)
            QVERIFY(grava(i.pasta.filePath(nome), antes));
        QList<QMessageBox::StandardButton> respostas;
        if (!resposta.isEmpty())
            respostas << (resposta == QLatin1String("S") ? QMessageBox::Yes : QMessageBox::No);
        {
            // The script types the path and answers the overwrite questions in order. The block
            // ends before the files are checked, so the script is finished by then.
            SaveDialogScript roteiro(i.pasta.filePath(QStringLiteral("MOVIMENTOCAIXA.FDB")), QString(), respostas);
            j->sbt_ImagemRecuperarClick();
            QCOMPARE(roteiro.dialogs, 1);
            QStringList textos;
            for (const QString &nome : perguntas)
                textos << QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(nome);
            QCOMPARE(roteiro.questions, textos);
        }
        // The file with the typed name is never touched, whatever the answer.
        QCOMPARE(le(i.pasta.filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"))), antes);
        const QString jpg = i.pasta.filePath(QStringLiteral("MOVIMENTOCAIXA.FDB.jpg"));
        // If saved, the ".jpg" holds the picture. Otherwise it holds what was there before.
        QCOMPARE(le(jpg), gravado ? foto : (existentes.size() > 1 ? antes : QByteArray()));
        QVERIFY(i.textos().isEmpty());
    }

    void imprime_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("titulo");
        // The title has no space in either language, while the label of the Portuguese slot has
        // one.
        QTest::newRow("P") << "P" << "Imagem 2" << "Imagem2";
        QTest::newRow("I") << "I" << "Image2" << "Image2";
    }

    void imprime()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, rotulo);
        QFETCH(QString, titulo);
        Imagens i;
        QVERIFY(i.cria());
        // Set after cria(), before the window is built.
        IdiomaAtual = idioma;
        QVERIFY(i.imagens({{}, jpeg(300, 200)}, {{}, QStringLiteral("COMPROVANTE")}));
        Janela j;
        QString tituloVisto;
        QStringList textos;
        ReportOrientation orientacao = ReportOrientation::Portrait;
        // The preview hook captures the report instead of showing it, recording its title,
        // orientation and every page's texts.
        DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
            tituloVisto = r.title;
            orientacao = r.orientation;
            for (const ReportPage &p : r.pages())
                textos << p.texts();
        });
        j->sbt_ImagemImprimirClick();
        // The hook is cleared, so later code gets the real preview.
        DefineVisualizacaoRelatorio({});
        QCOMPARE(tituloVisto, titulo);
        // For this 300x200 picture the report comes out in landscape.
        QCOMPARE(orientacao, ReportOrientation::Landscape);
        QVERIFY2(textos.contains(rotulo), qPrintable(textos.join(QLatin1Char('|'))));
        // The pages carry the entry's description and the slot's note as well as the slot label.
        QVERIFY(textos.contains(QStringLiteral("FOTOS")));
        QVERIFY(textos.contains(QStringLiteral("COMPROVANTE")));
    }

    void zoomEDeslocamento()
    {
        Imagens i;
        QVERIFY(i.cria());
        QVERIFY(i.imagens({jpeg(200, 100)}));
        Janela j;
        // At the starting size the picture fits, so the scroll buttons are hidden.
        QVERIFY(!j->bbt_DeslocamentoCima->isVisible());
        j->bbt_ZoomMaisClick();
        // 641 x 536 grows by a tenth (truncated) around (509, 335).
        QCOMPARE(j->qr_Imagem5->size(), QSize(705, 589));
        // Centred on (509, 335): 705 / 2 = 352 and 589 / 2 = 294, which puts the top-left at (157,
        // 41).
        QCOMPARE(j->qr_Imagem5->pos(), QPoint(509 - 705 / 2, 335 - 589 / 2));
        QVERIFY(!j->bbt_DeslocamentoCima->isVisible());
        // Adding a truncated tenth each step gives heights 589, 647, 711 and 782. Centred on y
        // 335, the last starts at 335 - 391 = -56, so the picture runs past the top and the scroll
        // buttons appear.
        for (int k = 0; k < 3; ++k)
            j->bbt_ZoomMaisClick();
        QVERIFY(j->qr_Imagem5->y() < 0);
        QVERIFY(j->bbt_DeslocamentoCima->isVisible());
        QVERIFY(j->bbt_DeslocamentoBaixoMaximo->isVisible());
        j->bbt_DeslocamentoCimaMaximoClick();
        // Scrolled fully up, the top sits at 0 and there is nothing more above, so the up button
        // hides.
        QCOMPARE(j->qr_Imagem5->y(), 0);
        QVERIFY(!j->bbt_DeslocamentoCima->isVisible());
        j->bbt_DeslocamentoBaixoMaximoClick();
        // Scrolled fully down, the bottom lines up with the window's frame height.
        QCOMPARE(j->qr_Imagem5->y(), j->frameGeometry().height() - j->qr_Imagem5->height());
        QVERIFY(!j->bbt_DeslocamentoBaixo->isVisible());
        // One step up leaves room below again, so the down button returns.
        j->bbt_DeslocamentoCimaClick();
        QVERIFY(j->bbt_DeslocamentoBaixo->isVisible());
        j->bbt_TamanhoOriginalClick();
        // TamanhoOriginal restores the landscape placement and hides every scroll button.
        QCOMPARE(j->qr_Imagem5->geometry(), QRect(192, 89, 641, 536));
        QVERIFY(!j->bbt_DeslocamentoCima->isVisible());
        QVERIFY(!j->bbt_DeslocamentoEsquerda->isVisible());
        j->bbt_ZoomMenosClick();
        // A shrink step takes away a truncated tenth: 641 - 64 = 577 and 536 - 53 = 483.
        QCOMPARE(j->qr_Imagem5->size(), QSize(577, 483));
    }

    void textos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("chamador");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("incluir");
        QTest::addColumn<QString>("seletor");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("observacao");
        // The description frame's title depends on the caller: entry or receipt. The other texts
        // depend only on the language.
        QTest::newRow("P entry") << "P" << "frmMovimentoCadastra" << "Vincula Imagens ao Lançamento" << "&Incluir"
                                 << "Imagem 3" << " Descrição do Lançamento Atual " << " Observação Imagem ";
        QTest::newRow("P receipt") << "P" << "frmReciboConsulta" << "Vincula Imagens ao Lançamento" << "&Incluir"
                                   << "Imagem 3" << " Recibo (Recebemos de) " << " Observação Imagem ";
        QTest::newRow("I entry") << "I" << "frmMovimentoCadastra" << "Linking Images to Transaction" << "New"
                                 << "Image 3" << " Description of the current transaction " << "Image Note";
        QTest::newRow("T receipt") << "T" << "frmReciboConsulta" << "Collega l´Immagini all´Operazione" << "Nuova"
                                   << "Immagine 3" << " Ricevuta (Ricevuto da) " << " Commento Immagine ";
    }

    void textos()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, chamador);
        QFETCH(QString, janela);
        QFETCH(QString, incluir);
        QFETCH(QString, seletor);
        QFETCH(QString, descricao);
        QFETCH(QString, observacao);
        Imagens i;
        QVERIFY(i.cria());
        IdiomaAtual = idioma;
        Janela j(chamador);
        QCOMPARE(j->windowTitle(), janela);
        QCOMPARE(j->sbt_ImagemIncluir->text(), incluir);
        QCOMPARE(j->rb_Imagem3->text(), seletor);
        QCOMPARE(j->gb_DescricaoLancamentoAtual->title(), descricao);
        QCOMPARE(j->gb_ObservacaoImagem->title(), observacao);
        // The zoom tooltip is the same in every language.
        QCOMPARE(j->bbt_ZoomMais->toolTip(), QStringLiteral("Zoom + "));
        // No close button in the title bar.
        QVERIFY(!(j->windowFlags() & Qt::WindowCloseButtonHint));
        // No system menu hint either, so the window can be left only through its own buttons.
        QVERIFY(!(j->windowFlags() & Qt::WindowSystemMenuHint));
    }

    void recibo()
    {
        Imagens i;
        QVERIFY(i.cria());
        // Receipts 7 and 8 are inserted, and the receipt dataset is positioned on 8, so the window
        // must find 7 by the key it is given rather than use the current row.
        QVERIFY(i.t.m.executa(QStringLiteral("insert into RECIBO (REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, "
                                             "REC_REFERENTE, REC_CIDADE) values (?, '2026-05-01', 10, ?, 'X', 'Y')"),
                              {7, QStringLiteral("JOSE DA SILVA")}));
        QVERIFY(i.t.m.executa(QStringLiteral("insert into RECIBO (REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, "
                                             "REC_REFERENTE, REC_CIDADE) values (?, '2026-05-02', 20, ?, 'X', 'Y')"),
                              {8, QStringLiteral("MARIA SOUZA")}));
        ClientDataSet *recibos = i.t.m.dm->cds_ReciboCadastro;
        QVERIFY(recibos->open());
        QVERIFY(recibos->locate(QStringLiteral("REC_SEQUEN"), 8));
        // A key the dataset does not hold: nothing opens.
        QVERIFY(!TfrmVinculaImagensLancamento::VinculaImagens(nullptr, QStringLiteral("frmReciboConsulta"), 99));
        // A caller name that is neither the entry form nor the receipt form opens nothing either.
        QVERIFY(!TfrmVinculaImagensLancamento::VinculaImagens(nullptr, QStringLiteral("frmOutra"), 7));
        i.arquivos.fila << i.arquivo(QStringLiteral("recibo.jpg"), jpeg(120, 60));
        QString descricao;
        QString quadro;
        // VinculaImagens shows the window modally and returns only after it closes. A zero-delay
        // timer runs inside that loop and drives the window through the global instance.
        QTimer::singleShot(0, [&] {
            TfrmVinculaImagensLancamento *f = frmVinculaImagensLancamento;
            QVERIFY(f);
            QVERIFY(f->isModal());
            descricao = f->lbl_MovimentoDescricao->text();
            quadro = f->gb_DescricaoLancamentoAtual->title();
            f->sbt_ImagemIncluirClick();
            f->edt_ObservacaoImagem->setText(QStringLiteral("ASSINADO"));
            f->sbt_ImagemGravarClick();
            f->sbt_ImagemSairClick();
        });
        qint64 atualizado = 0;
        // The call reports success, and the refresh callback gets the receipt's key.
        QVERIFY(TfrmVinculaImagensLancamento::VinculaImagens(nullptr, QStringLiteral("frmReciboConsulta"), 7,
                                                             [&](qint64 chave) { atualizado = chave; }));
        QCOMPARE(FormChamadorImagem, QStringLiteral("frmReciboConsulta"));
        // The description comes from REC_RECEBEMOS of receipt 7, not from receipt 8 where the
        // dataset was left.
        QCOMPARE(descricao, QStringLiteral("JOSE DA SILVA"));
        QCOMPARE(quadro, QStringLiteral(" Recibo (Recebemos de) "));
        QCOMPARE(atualizado, 7);
        // QTRY_VERIFY keeps processing events until the global instance is cleared.
        QTRY_VERIFY(!frmVinculaImagensLancamento);
        QSqlQuery q(i.t.m.outra());
        // Receipt 7 holds the unchanged file bytes and the note, and receipt 8 has no picture.
        QVERIFY(q.exec(QStringLiteral("select REC_SEQUEN, REC_IMAGEM1, REC_OBSIMG1 from RECIBO order by REC_SEQUEN")));
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toByteArray(), le(i.pasta.filePath(QStringLiteral("recibo.jpg"))));
        QCOMPARE(q.value(2).toString(), QStringLiteral("ASSINADO"));
        QVERIFY(q.next());
        QVERIFY(q.value(1).isNull());
    }

    void pelaFichaDeLancamentos()
    {
        // The entry form's Imagens button: the window on the current entry,
        // and after a change the list read again in its order, on the entry.
        Imagens i;
        QVERIFY(i.cria());
        QVERIFY(i.t.lancamento(1, 5, -3, QStringLiteral("BANANA")));
        QVERIFY(i.t.lancamento(2, 5, -2, QStringLiteral("ABACATE")));
        QVERIFY(i.t.lancamento(3, 5, -1, QStringLiteral("CAJU")));
        // The entry form's Imagens button is pointed at the real window. The hook is cleared
        // before the form is deleted.
        TfrmMovimentoCadastra::DefineAberturaImagens(&TfrmVinculaImagensLancamento::AbreDoCadastro);
        auto *f = new TfrmMovimentoCadastra;
        f->show();
        f->edt_ContaCodigo->setText(QStringLiteral("5"));
        f->sbt_MovimentoContaPesquisaClick();
        // Two clicks on column 5 sort by description, descending, and record the order in
        // OrdemLancamento.
        f->dbg_MovimentoPesquisaTitleClick(5);
        f->dbg_MovimentoPesquisaTitleClick(5);   // description descending
        const QString ordem = OrdemLancamento;
        QCOMPARE(ordem, QStringLiteral("MOV_DESMOV_DESC"));
        // Descending, the order is CAJU, BANANA, ABACATE. Entry 1, BANANA, is row 1.
        QVERIFY(f->lista()->locate(QStringLiteral("MOV_SEQUE"), 1));
        i.arquivos.fila << i.arquivo(QStringLiteral("f.jpg"), jpeg(50, 30));
        QTimer::singleShot(0, [&] {
            TfrmVinculaImagensLancamento *j = frmVinculaImagensLancamento;
            QVERIFY(j);
            QCOMPARE(j->lbl_MovimentoDescricao->text(), QStringLiteral("BANANA"));
            j->sbt_ImagemIncluirClick();
            j->sbt_ImagemGravarClick();
            j->sbt_ImagemSairClick();
        });
        // click() runs the handler, which opens the modal window. The queued lambda adds and saves
        // a picture there, then leaves.
        f->sbt_MovimentoVinculaImagens->click();
        QCOMPARE(FormChamadorImagem, QStringLiteral("frmMovimentoCadastra"));
        ClientDataSet *l = f->lista();
        // After the list is read again it keeps the same index and the same current entry, now
        // marked as having a picture, with row 1 still the only selected one.
        QCOMPARE(l->indexName(), ordem);
        QCOMPARE(l->asInteger(QStringLiteral("MOV_SEQUE")), 1);
        QCOMPARE(l->asString(QStringLiteral("IMAGEM")), QStringLiteral("S"));
        const QModelIndexList marcadas = f->dbg_MovimentoPesquisa->selectionModel()->selectedRows();
        QCOMPARE(marcadas.size(), 1);
        QCOMPARE(marcadas.first().row(), 1);
        QStringList ordemVista;
        for (l->first(); !l->eof(); l->next())
            ordemVista << l->asString(QStringLiteral("MOV_DESMOV"));
        QCOMPARE(ordemVista, (QStringList{QStringLiteral("CAJU"), QStringLiteral("BANANA"), QStringLiteral("ABACATE")}));
        TfrmMovimentoCadastra::DefineAberturaImagens({});
        delete f;
    }
};

QTEST_MAIN(TestFrmVinculaImagens)
#include "tst_frmvinculaimagens.moc"
