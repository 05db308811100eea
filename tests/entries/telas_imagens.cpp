// Pictures of the image window and of the period dialog, and the two
// printouts as PDF files, for a look by hand.
//
//     telas_imagens <folder> [language]

#include "core/caixamensagem.h"
#include "core/previarelatorio.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/frmrelperiodomovimentocadastro.h"
#include "entries/frmvinculaimagenslancamento.h"
#include "entries/relimagem.h"
#include "imagensteste.h"
#include "lancamentoteste.h"
#include "platform/clientdataset.h"
#include "platform/report/reportexport.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>

namespace {

// A JPEG landscape made in memory at quality 85: a vertical gradient from ceu to white, a chao
// ellipse centred below the bottom edge so only its top shows, and a yellow disc. For 1300 by 900
// the ground is centred at (390, 990) with radii 780 and 405, the disc at (1014, 198) with radius
// 91.
QByteArray foto(int w, int h, QColor ceu, QColor chao)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, ceu);
    g.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), g);
    p.setBrush(chao);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.3, h * 1.1), w * 0.6, h * 0.45);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(w * 0.78, h * 0.22), w * 0.07, w * 0.07);
    // The painter is ended before saving so every stroke is in the image.
    p.end();
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 85);
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString idioma = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("P");
    LancamentoTeste t;
    if (!t.cria())
        return 1;
    // The language is set after cria, which resets it to P.
    IdiomaAtual = idioma;
    t.lancamento(1, 5, -40, QStringLiteral("SALARIO DE ABRIL"), "C", "S", -38, 5200.0);
    // Entry 2 gets a wide picture in slot 1 and a tall one in slot 3 with a note; slot 2 stays
    // empty for the "vazia" picture.
    t.lancamento(2, 5, -20, QStringLiteral("ALUGUEL DO APARTAMENTO 2/12 PARC"), "D", "S", -20, 1850.0,
                 foto(1300, 900, QColor(90, 150, 230), QColor(60, 150, 70)));
    t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM3 = ?, MOV_OBSIMG3 = 'RECIBO ASSINADO PELO PROPRIETARIO' "
                               "where MOV_SEQUE = 2"),
                {foto(700, 1000, QColor(230, 150, 90), QColor(120, 90, 40))});
    // Entry 3's description is longer than 65 letters.
    t.lancamento(3, 5, -3, QStringLiteral("CONTA DE LUZ COM UMA DESCRICAO BEM MAIS LONGA DO QUE SESSENTA E CINCO LETRAS"),
                 "D", "N", -1, 312.47);
    t.lancamento(4, 5, 0, QStringLiteral("SUPERMERCADO"), "D", "N", 0, 684.9);
    t.lancamento(5, 5, 2, QStringLiteral("RENDIMENTO POUPANCA"), "C", "N", 5, 41.3);
    t.contador(5);

    auto *f = new TfrmMovimentoCadastra;
    f->show();
    f->edt_ContaCodigo->setText(QStringLiteral("5"));
    f->sbt_MovimentoContaPesquisaClick();
    // Entry 2 is made current so the image window opens on its pictures.
    f->lista()->locate(QStringLiteral("MOV_SEQUE"), 2);
    if (idioma == QLatin1String("F"))
        IdiomaAtual = idioma;

    auto *j = new TfrmVinculaImagensLancamento(QStringLiteral("frmMovimentoCadastra"), f);
    j->show();
    app.processEvents();
    j->grab().save(pasta + QStringLiteral("/imagens-") + idioma + QStringLiteral(".png"));
    j->rb_ImagemClick(3);
    app.processEvents();
    j->grab().save(pasta + QStringLiteral("/imagens-retrato-") + idioma + QStringLiteral(".png"));
    // Four zoom steps, then the original size is restored before the next slot is shown.
    for (int k = 0; k < 4; ++k)
        j->bbt_ZoomMaisClick();
    app.processEvents();
    j->grab().save(pasta + QStringLiteral("/imagens-zoom-") + idioma + QStringLiteral(".png"));
    j->bbt_TamanhoOriginalClick();
    j->rb_ImagemClick(2);
    app.processEvents();
    j->grab().save(pasta + QStringLiteral("/imagens-vazia-") + idioma + QStringLiteral(".png"));

    for (int n : {1, 3}) {
        j->rb_ImagemClick(n);
        // The viewer is replaced by one that saves a PDF named after the slot; n is captured by
        // reference, which holds because printing happens within the same loop step.
        DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
            ReportExport::save(r, ReportFormat::Pdf,
                               pasta + QStringLiteral("/imagem%1-").arg(n) + idioma + QStringLiteral(".pdf"));
        });
        j->sbt_ImagemImprimirClick();
    }
    delete j;

    // The printout mode is set to R before the period dialog is built.
    ModoImpressaoLancamentos = QStringLiteral("R");
    auto *dl = new TfrmRelPeriodoMovimentoCadastro(f, f);
    dl->show();
    app.processEvents();
    dl->grab().save(pasta + QStringLiteral("/periodo-") + idioma + QStringLiteral(".png"));
    // The period runs from 60 days back to 10 ahead, so every entry's movement day, from 40 back
    // to 2 ahead, falls inside.
    dl->dtp_DataInicial->setDate(LancamentoTeste::hoje().addDays(-60));
    dl->dtp_DataFinal->setDate(LancamentoTeste::hoje().addDays(10));
    DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
        ReportExport::save(r, ReportFormat::Pdf, pasta + QStringLiteral("/conta-") + idioma + QStringLiteral(".pdf"));
    });
    dl->GeraSql();
    // The viewer is reset so no later report is saved to this file.
    DefineVisualizacaoRelatorio({});
    delete dl;
    // The form goes last, after the dialog that was given it.
    delete f;
    return 0;
}
