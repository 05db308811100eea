// libFuzzer target of the OFX reader: any bytes give rows or a failing line
// inside the file, never a crash, never more rows than the file has
// transactions (memo or name tags), never a row the list could not hold.

#include "entries/leitorofx.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

int linhasDoArquivo(const QByteArray &b)
{
    int n = 1;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b.at(i) == '\r') {
            if (i + 1 < b.size() && b.at(i + 1) == '\n')
                ++i;
            ++n;
        } else if (b.at(i) == '\n') {
            ++n;
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    const LeitorOFX::Leitura r = LeitorOFX::Le(b);
    if (!r.ok()) {
        if (!r.transacoes.isEmpty())
            std::abort();
        if (r.falha == LeitorOFX::Leitura::Falha::Linha && (r.linha < 1 || r.linha > linhasDoArquivo(b)))
            std::abort();
        return 0;
    }
    if (r.transacoes.size() > b.count("<MEMO>") + b.count("<NAME>"))
        std::abort();
    for (const LeitorOFX::Transacao &t : r.transacoes) {
        if (!t.data.isValid() || t.memo.isEmpty() || t.memo.size() > LeitorOFX::CaracteresMemo || t.valor.cents() < 0
            || (t.debitoCredito != QLatin1String("D") && t.debitoCredito != QLatin1String("C")))
            std::abort();
    }
    return 0;
}
