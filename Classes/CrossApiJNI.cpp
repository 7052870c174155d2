/*
 * Keeps references to a Java object and calls two of its methods for the game. Java's `nativeInit`
 * fills the object and class references and then the method ids, and `nativeDestory` releases them
 * and deletes the instance. A method id doubles as the sign that its call is possible, since it is
 * set last and cleared with the references. Failures go through `fail`, which logs them and clears
 * the pending exception.
 */
#include "CrossApiJNI.h"

#include "engine/core/Log.h"
#include "services/JNIHelper.h"

namespace {

/// Logs the failure, and clears its exception, which would break the thread's next call into Java. Always false.
bool fail(JNIEnv* env, const char* message)
{
    engine::logError("from jni: %s", message);
    if (env)
        env->ExceptionClear();
    return false;
}

} // namespace

std::unique_ptr<CrossApiJNI> CrossApiJNI::m_pInstance;

CrossApiJNI* CrossApiJNI::getInstance()
{
    // After `destory` the next call creates an empty instance, whose methods fail with a log entry
    // until Java calls `nativeInit` again.
    if (!m_pInstance)
        m_pInstance = std::make_unique<CrossApiJNI>();
    return m_pInstance.get();
}

bool CrossApiJNI::init(JNIEnv* env, jobject object)
{
    JNIHelper::rememberVM(env);
    // Frees the references of an earlier `init`, which would otherwise leak when they are
    // overwritten below.
    releaseJavaObject(env);

    // Local references end when the native call returns, so both the class and the object need
    // global ones to be usable later.
    javaClass = static_cast<jclass>(JNIHelper::makeGlobalRef(env, env->GetObjectClass(object)));
    if (!javaClass)
        return fail(env, "get CrossApiJNI class Failed!");
    javaObject = JNIHelper::makeGlobalRef(env, object);
    if (!javaObject)
        return fail(env, "Cache Java Obj Failed!");
    showPrivacyMethod = env->GetMethodID(javaClass, "showPrivacy", "()V");
    if (!showPrivacyMethod)
        return fail(env, "get Method ShowPrivacyPage Failed!");
    // If just this lookup fails, the privacy page still works, because its id is already set.
    platformCodeMethod = env->GetMethodID(javaClass, "getPlatformCode", "()I");
    if (!platformCodeMethod)
        return fail(env, "get Method GetPlatformCode Failed!");
    return true;
}

void CrossApiJNI::destory(JNIEnv* env, jobject)
{
    // Must come before the reset: the instance has no destructor of its own to free the
    // references, and freeing them takes an `env`.
    releaseJavaObject(env);
    m_pInstance.reset();
}

void CrossApiJNI::releaseJavaObject(JNIEnv* env)
{
    env->DeleteGlobalRef(javaObject);
    env->DeleteGlobalRef(javaClass);
    // The method ids go too: they mean nothing to an object of another class.
    *this = {};
}

void CrossApiJNI::showPrivacyPage()
{
    JNIEnv* env = showPrivacyMethod ? JNIHelper::getJNIEnv() : nullptr;
    if (env)
        env->CallVoidMethod(javaObject, showPrivacyMethod);
    if (!env || env->ExceptionCheck())
        fail(env, "MoreGamesJNI::showPrivacyPage() failed!");
}

int CrossApiJNI::getPlatformCode()
{
    JNIEnv* env = platformCodeMethod ? JNIHelper::getJNIEnv() : nullptr;
    const int code = env ? env->CallIntMethod(javaObject, platformCodeMethod) : 0;
    // The result of a call that threw has no meaning, so the code is returned only after this
    // check.
    if (env && !env->ExceptionCheck())
        return code;
    fail(env, "MoreGamesJNI::getPlatformCode() failed!");
    return 0;
}

extern "C" {

// The JVM finds this function by its name, which spells out the Java package, class and method.
// `_1` stands for an underscore in the Java name.
JNIEXPORT void JNICALL Java_com_lumenfable_android_1coralclinic_CrossApi_nativeInit(JNIEnv* env, jobject object)
{
    CrossApiJNI::getInstance()->init(env, object);
}

JNIEXPORT void JNICALL Java_com_lumenfable_android_1coralclinic_CrossApi_nativeDestory(JNIEnv* env, jobject object)
{
    CrossApiJNI::getInstance()->destory(env, object);
}

} // extern "C"
