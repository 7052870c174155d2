/*
 * Shares one VM pointer between all threads and attaches a thread when it first asks for an
 * environment; a thread-local object detaches it at its end.
 */
#include "services/JNIHelper.h"

#include <atomic>

namespace {

std::atomic<JavaVM*> javaVM;

/// A thread that ends while attached leaves its Java half behind.
struct Attachment {
    // Stays null on threads that were attached elsewhere, so those are not detached here.
    JavaVM* vm = nullptr;

    ~Attachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local Attachment attachment;

} // namespace

void JNIHelper::rememberVM(JNIEnv* env)
{
    if (JavaVM* vm = nullptr; env->GetJavaVM(&vm) == JNI_OK)
        javaVM = vm;
}

JNIEnv* JNIHelper::getJNIEnv()
{
    JavaVM* vm = javaVM;
    void* env = nullptr;
    if (vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK)
        attachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object)
{
    if (!object)
        return nullptr;
    const jobject global = env->NewGlobalRef(object);
    // The caller's local reference is invalid from here on.
    env->DeleteLocalRef(object);
    return global;
}
