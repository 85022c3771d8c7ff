#pragma once
// The maker's values: addresses, names, products and rights notice. The
// contact label, the e-mail link and the about box all read them from here.
// Every address lies under a reserved example domain, so none can lead to a
// stranger's site or mailbox.

#include <QString>
#include <QStringList>

namespace vq::maker {

// The about box's web address, one per language of the box.
inline const QString kWebAddressPortuguese = QStringLiteral("https://www.quorvane.example/");
inline const QString kWebAddressOther = QStringLiteral("https://www.quorvane.example/en/");

// The contact label shows the first; the e-mail link writes to both.
inline const QStringList kEmailAddresses = {QStringLiteral("suporte@quorvane.example"),
                                            QStringLiteral("contato@quorvane.example")};
inline QString contactAddress() { return kEmailAddresses.first(); }

inline const QString kDedicatedTo = QStringLiteral("Ítalo Vendramire");
inline const QString kProgrammer = QStringLiteral("Rogério Vendramire");

// The four lines of other products and services in the Portuguese about box.
inline const QStringList kProductsPortuguese = {
    QStringLiteral("- Quorvane Estoque: controle de estoque para pequenas lojas"),
    QStringLiteral("- Quorvane Agenda: clientes, visitas e compromissos"),
    QStringLiteral("- Gravação e mixagem de áudio em estúdio próprio"),
    QStringLiteral("- Sistemas sob encomenda para escritórios"),
};

inline const QString kRightsPortuguese =
    QStringLiteral("© Quorvane Informática & Áudio. Todos os direitos reservados.");
inline const QString kRightsEnglish = QStringLiteral("© Quorvane Computing & Audio. All rights reserved.");

}  // namespace vq::maker
