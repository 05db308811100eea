// Saves pictures of the period query window after a query over the small
// book of entries, the "+ -" tally open with three rows added, in
// Portuguese and in English: telas_filtroperiodo [folder]
#include "tests/periodquery/listagemteste.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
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
        TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2024, 3, 15), idioma);
        j->edt_ContaCodigoFinal->setText(QStringLiteral("8"));
        j->bbt_MovimentoConsultarClick();
        j->btn_MaisMenosClick();
        j->grab().save(pasta + QStringLiteral("/filtroperiodo-vazio-%1.png").arg(idioma));
        for (int r : {0, 1, 2})
            j->dbg_MovimentoConsultaPeriodo->selectionModel()->select(
                j->ds_MovimentoConsulta->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        j->btn_MaisClick(false);
        j->dbg_MovimentoConsultaPeriodo->clearSelection();
        j->btn_MaisClick(true);
        QApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/filtroperiodo-%1.png").arg(idioma));
    }
    return 0;
}
