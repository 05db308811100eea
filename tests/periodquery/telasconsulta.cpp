// Saves pictures of the period query window after a query on a small book
// of entries, in Portuguese and in English, plus one sorted by a title
// click: telas_consultaperiodo_listagem [folder]
#include "tests/periodquery/listagemteste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTableView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    CaixaMensagemRoteirizada caixa;
    for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("I")}) {
        ListagemTeste t;
        if (!t.criaLivro())
            return 1;
        t.m.executa(QStringLiteral("update MOVIMENTO set MOV_IMAGEM1 = ? where MOV_SEQUE = 6"), {QByteArray("x")});
        TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2024, 3, 12), idioma);
        for (QCheckBox *c : {j->chb_ComSaldoAnterior, j->chb_Credito, j->chb_Debito, j->chb_Baixados,
                             j->chb_NaoBaixados, j->chb_ConsiderarNaoBaixadosNoSaldoAnterior,
                             j->chb_ConsiderarNaoBaixadosNoSaldoAtual})
            j->marcaCaixa(c, true);
        j->edt_ContaCodigoInicial->setText(QStringLiteral("3"));
        j->edt_ContaCodigoFinal->setText(QStringLiteral("8"));
        j->bbt_MovimentoConsultarClick();
        QCoreApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/consultaperiodo-listagem-%1.png").arg(idioma));
        j->dbg_MovimentoConsultaPeriodoTitleClick(1);
        QCoreApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/consultaperiodo-subcategoria-%1.png").arg(idioma));
        // Without a previous balance: the period labels move.
        j->consulta().EstadoConsulta = QStringLiteral("C");
        j->marcaCaixa(j->chb_ComSaldoAnterior, false);
        j->bbt_MovimentoConsultarClick();
        QCoreApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/consultaperiodo-semsaldo-%1.png").arg(idioma));
    }
    return 0;
}
