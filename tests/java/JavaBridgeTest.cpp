/*
 * Starts a real Java VM inside the test program and checks the bridge in both directions: Java
 * objects call the native init and destroy, and the game calls back through CrossApi. The VM and
 * the bridge's connection outlive a single test, so the fixture disconnects after each one and
 * gives back the local references made in it. Failed calls are recognised by the errors they log,
 * compared word for word and in order.
 */
#include "CrossApi.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <jni.h>
#include <thread>

using testing::ElementsAre;

// The VM raises and handles segmentation faults as part of its work, and never frees what it allocates.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:detect_leaks=0";
}

namespace {

constexpr int kLocalReferences = 64;
// The answer of the Java class "Complete"; it must differ from 0, which stands for no answer.
constexpr int kPlatformCode = 32;
constexpr auto kPrivacyFailed = "from jni: MoreGamesJNI::showPrivacyPage() failed!";
constexpr auto kPlatformCodeFailed = "from jni: MoreGamesJNI::getPlatformCode() failed!";

JNIEnv* startJava()
{
    std::string arguments[] = {"-Djava.class.path=" + Harness::programFolder() + "cross-api.jar",
                               "-Djava.library.path=" + Harness::programFolder(),
                               "-Xcheck:jni",
                               "-Xint",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    // The options point into the strings, so the loop takes references; a copy would be gone
    // before the VM reads it. For the same reason `arguments` must live until the VM has been
    // created.
    for (std::string& argument : arguments)
        options.push_back({argument.data()});
    JavaVMInitArgs setUp{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &setUp) != JNI_OK)
        throw std::runtime_error("the Java VM does not start");
    return static_cast<JNIEnv*>(env);
}

// A process can hold one VM, so it is started on first use and kept. The returned environment
// belongs to the thread that started it and must not be used from another.
JNIEnv& java()
{
    static JNIEnv* env = startJava();
    return *env;
}

void expectNoException()
{
    if (java().ExceptionCheck()) {
        // Printed first, because the error thrown here does not say what Java threw.
        java().ExceptionDescribe();
        throw std::runtime_error("a Java exception is pending");
    }
}

/// A new object of one of the classes nested in the Java `CrossApi`.
jobject newApi(const std::string& kind)
{
    // Java joins the name of a nested class to its outer one with a dollar sign, so "Complete"
    // becomes CrossApi$Complete.
    const jclass type = java().FindClass(("com/lumenfable/android_coralclinic/CrossApi$" + kind).c_str());
    expectNoException();
    return java().NewObject(type, java().GetMethodID(type, "<init>", "()V"));
}

/// Goes through the VM, which has to find the library's export by its name.
void call(jobject api, const char* nativeMethod)
{
    java().CallVoidMethod(api, java().GetMethodID(java().GetObjectClass(api), nativeMethod, "()V"));
    expectNoException();
}

// The result is a local reference and is valid until TearDown pops the frame.
jobject connect(const std::string& kind)
{
    const jobject api = newApi(kind);
    call(api, "nativeInit");
    return api;
}

// The count is kept in the Java object itself, so it tells which object a call has reached.
int privacyPagesShown(jobject api)
{
    return java().GetIntField(api, java().GetFieldID(java().GetObjectClass(api), "privacyPagesShown", "I"));
}

// Uses up the local reference, so the caller must not touch `object` afterwards. If it was the
// test's last one, only the bridge can still keep the object alive.
jweak weaken(jobject object)
{
    const jweak weak = java().NewWeakGlobalRef(object);
    java().DeleteLocalRef(object);
    return weak;
}

bool survivesCollection(jweak object)
{
    const jclass system = java().FindClass("java/lang/System");
    java().CallStaticVoidMethod(system, java().GetStaticMethodID(system, "gc", "()V"));
    expectNoException();
    // A weak reference equals null once its object has been collected.
    return !java().IsSameObject(object, nullptr);
}

class JavaBridgeTest : public testing::Test {
protected:
    void SetUp() override { java().PushLocalFrame(kLocalReferences); }
    void TearDown() override
    {
        // The connection is dropped through a new object, which works because destroying is not
        // tied to the object that was connected. It has to come before the pop, as this object
        // lives in the frame too.
        call(newApi("Complete"), "nativeDestory");
        java().PopLocalFrame(nullptr);
    }

    // Both calls must fail, each with one error, and the code falls back to 0. The errors are
    // taken, so this can be checked twice in a test.
    void expectNothingAnswers()
    {
        CrossApi::showPrivacyPage();
        EXPECT_EQ(CrossApi::getPlatformCode(), 0);
        EXPECT_THAT(game.takeErrors(), ElementsAre(kPrivacyFailed, kPlatformCodeFailed));
    }

    Harness game;
};

TEST_F(JavaBridgeTest, JavaAnswersOnlyBetweenInitAndDestroy)
{
    expectNothingAnswers();

    const jobject api = connect("Complete");
    CrossApi::showPrivacyPage();
    EXPECT_EQ(CrossApi::getPlatformCode(), kPlatformCode);

    call(api, "nativeDestory");
    // Destroying twice must be harmless and log nothing, or the exact list of errors that follows
    // would not match.
    call(api, "nativeDestory");
    expectNothingAnswers();
    EXPECT_EQ(privacyPagesShown(api), 1);
}

TEST_F(JavaBridgeTest, TheGameMayCallFromAThreadThatJavaHasNotSeen)
{
    const jobject api = connect("Complete");
    // A new thread has no Java environment until it is attached to the VM. Joining it first makes
    // sure the count below is final.
    std::thread([] {
        CrossApi::showPrivacyPage();
        EXPECT_EQ(CrossApi::getPlatformCode(), kPlatformCode);
    }).join();
    EXPECT_EQ(privacyPagesShown(api), 1);
}

TEST_F(JavaBridgeTest, WithoutAPlatformCodeThePrivacyPageStillOpens)
{
    const jobject api = connect("WithoutPlatformCode");
    CrossApi::showPrivacyPage();
    EXPECT_EQ(CrossApi::getPlatformCode(), 0);
    EXPECT_EQ(privacyPagesShown(api), 1);
    // The first error comes from connecting, the second from the call.
    EXPECT_THAT(game.takeErrors(), ElementsAre("from jni: get Method GetPlatformCode Failed!", kPlatformCodeFailed));
}

TEST_F(JavaBridgeTest, WithoutAPrivacyPageNothingAnswersNotEvenTheMethodsOfAnEarlierObject)
{
    // The second object fails to connect, and that must also drop the first, or its methods would
    // still answer.
    connect("Complete");
    connect("WithoutPrivacy");
    EXPECT_THAT(game.takeErrors(), ElementsAre("from jni: get Method ShowPrivacyPage Failed!"));
    expectNothingAnswers();
}

TEST_F(JavaBridgeTest, WhatJavaThrowsIsLoggedAndCleared)
{
    connect("Throwing");
    expectNothingAnswers();
    // An exception left pending would upset the next call into Java, even one in a later test.
    expectNoException();
}

TEST_F(JavaBridgeTest, TheJavaObjectIsHeldUntilASecondInitOrDestroy)
{
    const jweak first = weaken(connect("Complete"));
    EXPECT_TRUE(survivesCollection(first));

    const jobject second = connect("Complete");
    EXPECT_FALSE(survivesCollection(first));

    call(second, "nativeDestory");
    // Weakened only now, because the call above still needs the local reference.
    EXPECT_FALSE(survivesCollection(weaken(second)));
}

} // namespace
