/*
 * Checks that a build with a test authority carries exactly that one certificate.
 */
#include <gtest/gtest.h>

#include "update/UpdateSettings.h"

TEST(TestCaSetting, ABuildWithUpdateTestCaFileTrustsThatAuthorityOnly) {
  const TUpdateSettings settings = TUpdateSettings::FromBuild();
  // Asserted first, as first() needs a list that is not empty.
  ASSERT_EQ(settings.testCertificateAuthorities.size(), 1);
  EXPECT_EQ(settings.testCertificateAuthorities.first().subjectInfo(QSslCertificate::CommonName),
            QStringList{"Quorvantis test-only authority"});
}
